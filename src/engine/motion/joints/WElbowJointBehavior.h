#pragma once

#include "engine/motion/joints/PhysicsJointBehavior.h"

namespace zelto {

class HingeJoint;

/// "Joint 1", ...: a hinge whose motor swings the other object round until it lies in the direction "MotorToAngle".
class WElbowJointBehavior final : public PhysicsJointBehavior {
public:
    static void Describe(BehaviorTable& table);

    WElbowJointBehavior() : PhysicsJointBehavior("Joint") {}

private:
    Joint& AddJoint() override;
    void Configure(WName property) override;
    void RuntimeToggledLogic() override;
    void Update() override;

    void Steer(HingeJoint& hinge) const;
    bool UsingMotor(bool on) const;

    /// In radians: the direction in which the other object lay when the run started.
    float angleDiff = 0;
};

}  // namespace zelto
