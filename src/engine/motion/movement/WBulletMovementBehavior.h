#pragma once

#include <optional>

#include "engine/core/WBehavior.h"

namespace zelto {

struct Contact;
class WRotateBehavior;

/// "Bullet Movement": flies in a straight line, and may speed up, bounce and face its way. It keeps a velocity of its
/// own and moves the body by it, so gravity and blows do not change its course.
class WBulletMovementBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    bool IsActive() const { return GetBool("Active"); }
    /// Bounces off a surface with that unit normal. Speed gained since the last reset is lost.
    void ReflectVelocity(Vec2 normal);

    void PrepareForOutOfPool(WBehavior&) override { ResetVelocity(); }

private:
    void BehaviorSetup() override;
    void RuntimeToggledLogic() override;
    void PhysicsStep() override;
    void OnContactBegan(const Contact& contact);

    /// Keeps the heading.
    void SetSpeed(float speed);
    void SetAngle(float degrees);
    void MirrorVelocity() { velocity = -velocity; }
    /// Starts afresh from "Speed" and "Angle".
    void ResetVelocity();
    void Launch(Vec2 newVelocity);
    Vec2 Heading() const;
    void CheckForward();

    /// In metres a second.
    Vec2 velocity{0};
    /// The speed at the last reset.
    float oldMagnitude = 0;
    /// Where this behaviour moved the object from in the latest physics step, if it did.
    std::optional<Vec2> lastGoodPos;
    bool bouncedInThisStep = false;
    Ref<WRotateBehavior> rotateBehavior;
};

}  // namespace zelto
