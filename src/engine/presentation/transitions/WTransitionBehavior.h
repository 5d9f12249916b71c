#pragma once

#include "engine/presentation/transitions/WTweenBehavior.h"

namespace zelto {

/// Slides, grows or spins its object onto the screen, or off it and out of sight. How the object stands when a
/// transition starts is taken as its place on screen.
class WTransitionBehavior final : public WTweenBehavior {
public:
    static void Describe(BehaviorTable& table);
    void PrepareForOutOfPool(WBehavior& original) override;

private:
    void BehaviorSetup() override;
    void RuntimeToggledLogic() override;

    /// Ignored while one is under way or about to start.
    void RunTransition();
    Routine StartAtNextStep();
    /// From the share of the time that is left to the share of the way; it may lie outside 0 to 1.
    float Sample(float factor, bool visibleInEndedState) const;
    bool ComesIn() const;
    void SetVisible(bool visible) const;

    Routine starting;
    Vec3 originalScale{1};
    /// "Move on start" has started a transition, so a run start will not come again to this pooled clone.
    bool alreadyCalled = false;
};

}  // namespace zelto
