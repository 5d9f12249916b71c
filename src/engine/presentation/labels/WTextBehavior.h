#pragma once

#include <string_view>

#include "engine/presentation/WDrawnBehavior.h"

namespace zelto {

class WorldLabel;

/// Base of the labels: a text on the object's own node with a size, two colours and an opacity.
/// "Font" is stored, but all of them draw with the default font.
class WTextBehavior : public WDrawnBehavior {
public:
    WorldLabel& TextLabel() const { return *textLabel; }

protected:
    static void DescribeColors(BehaviorTable& table, float opacityStep = 1);
    static void DescribeFont(BehaviorTable& table);

    void BehaviorSetup() override;
    void ApplyProperty(WName name) override;

    void Show(std::string_view text);
    /// Fits the label's box, and the object's collider, to the text.
    virtual void UpdateBounds();
    void SetBox(Vec2 size);

private:
    void ApplySortingOrder(int order) final;

    Ref<WorldLabel> textLabel;
};

}  // namespace zelto
