#pragma once

#include "engine/motion/joints/PhysicsJointBehavior.h"

namespace zelto {

/// "Hinge 1", ...: the other object swings about this one's origin, or is turned about it by a motor.
/// The conditions ask the joint, not the properties; without a joint they find a motor that is off and still.
class WHingeJointBehavior final : public PhysicsJointBehavior {
public:
    static void Describe(BehaviorTable& table);

    WHingeJointBehavior() : PhysicsJointBehavior("Hinge") {}

private:
    Joint& AddJoint() override;
    void Configure(WName property) override;
    void RuntimeToggledLogic() override;
    void Update() override;

    bool UsingMotor(bool on) const;
    float MotorSpeed() const;
};

}  // namespace zelto
