#pragma once

#include <string>

#include "engine/presentation/WDrawnBehavior.h"

namespace zelto {

class Canvas;
class InputField;

/// A box that the player types into during a run. Its text is "Value", which rules set, extend and compare.
class WTextInputBehavior final : public WDrawnBehavior {
public:
    static void Describe(BehaviorTable& table);

    std::string Text() const { return PropertyValue("Value").ToText(); }

private:
    void BehaviorSetup() override;
    void ApplyProperty(WName name) override;
    void ApplySortingOrder(int order) override;
    void RuntimeToggledLogic() override { SetEditable(behaviorRunning); }

    void SetEditable(bool editable);
    void RefreshValue(const std::string& text);

    Ref<Canvas> canvas;
    Ref<InputField> textInput;
};

}  // namespace zelto
