#pragma once

#include <array>

#include "engine/core/OneFrameFlag.h"
#include "engine/core/WBehavior.h"

namespace zelto {

class WButton;

/// "Jump": a key or an on-screen button makes its object jump while it stands on something; a rule can at any time.
/// The button, the key and gravity come a moment after the run starts.
///
/// It keeps the button that it got when it was added, whatever "Default Control" becomes later; only the key and the
/// button's label follow that. Jumpers share their button.
class WJumpBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    void Jump(float height);
    bool StartedJump() const { return startedJump.IsUp(); }
    /// Holds after every ground check that finds ground, not only after a landing.
    bool FinishedJump() const { return finishedJump.IsUp(); }
    bool TouchingGround() const { return onGround; }
    /// Null matches standing on nothing.
    bool JumpedOn(WObject* object) const;

    void PropertyUpdated(WName name) override;

private:
    /// Where the rays are cast: at two places across the object, near its sides.
    struct Outline {
        std::array<float, 2> sides;
        float middle, height;
    };

    void BehaviorSetup() override { physicsEnabled = true; }
    void RuntimeToggledLogic() override;
    void Update() override;
    void PhysicsStep() override;

    void CheckGround(const Outline& outline);
    void CheckCeiling(const Outline& outline);

    void CreateJumpButton();
    /// Goes on while a clone waits in its pool, since being reused starts no new run.
    Task<> SetupButton();
    void PlaceButton();
    void TintButton(float darkening);
    void ResetButtonColor() { TintButton(0); }

    Ref<WButton> button;
    Task<> setupTask;
    KeyCode jumpKey = KeyCode::None;
    /// What the last ground check found.
    bool onGround = false;
    Ref<WObject> collidedWithObject;
    OneFrameFlag startedJump, finishedJump;
    /// Seconds of physics since the last jump.
    float startJumpTimer = 0;
};

}  // namespace zelto
