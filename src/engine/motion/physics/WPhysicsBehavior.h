#pragma once

#include <array>

#include "engine/core/WBehavior.h"
#include "platform/physics/Body.h"

namespace zelto {

/// "Physics": makes its object a dynamic body during a run, and lets the rules push it.
///
/// A force or torque is an amount that acts in every physics step until the next frame's rules. A second call in the
/// same frame replaces the amount. The start or stop of a run drops them.
class WPhysicsBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    /// The body's mass for a value of "Mass".
    static float BodyMass(float mass);
    float GetMass() const { return BodyMass(GetFloat("Mass")); }

    void PropertyUpdated(WName name) override;
    void EventManagerTick() override { amounts.fill(0); }

private:
    static constexpr std::size_t kPushCount = 12;

    static void DescribePushes(BehaviorTable& table);

    void BehaviorSetup() override;
    void RuntimeToggledLogic() override;
    void PhysicsStep() override;

    void ResetVelocity();
    void SetVelocity(Vec3 velocity);
    void AccelerateByVelocity(Vec3 acceleration);
    /// In metres a second.
    float Speed() const;

    /// One for each action that pushes or turns.
    std::array<float, kPushCount> amounts{};
    /// As the properties stood when the run started.
    BodyConstraints locks;
};

}  // namespace zelto
