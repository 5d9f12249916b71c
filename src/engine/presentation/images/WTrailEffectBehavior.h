#pragma once

#include "engine/core/WBehavior.h"

namespace zelto {

class TrailRenderer;

/// Leaves a fading trail just behind its object. "Length" is in hundredths of a second, and the widths are in tenths of
/// a scene unit.
class WTrailEffectBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    void PropertyUpdated(WName name) override;
    void PrepareForOutOfPool(WBehavior&) override { StartAfresh(); }

private:
    void BehaviorSetup() override;
    void RuntimeToggledLogic() override { StartAfresh(); }
    void OnBehaviorDestroyed() override;

    void StartAfresh();
    /// On a label, widths count in tenths of the text's longer side.
    float WidthOf(WName property) const;
    void ApplyGlow();

    Ref<TrailRenderer> trailRenderer;
};

}  // namespace zelto
