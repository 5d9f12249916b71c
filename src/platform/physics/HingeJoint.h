#pragma once

#include <optional>

#include "platform/physics/Joint.h"

namespace zelto {

/// Pins the two anchors together and lets the bodies turn about them, freely or by a motor.
class HingeJoint final : public Joint {
public:
    /// Degrees by which the connected body has turned, counter-clockwise against this one, since the joint first held.
    float JointAngle() const;

    bool useMotor = false;
    /// The rate at which the motor tries to raise `JointAngle`, in degrees a second.
    float motorSpeed = 0;
    float maxMotorTorque = 10000;

private:
    b2Joint* Build(b2World& world, const JointEnds& ends) override;
    void Tune(b2Joint& joint) const override;
    void OnConnectedBodyChanged() override { referenceAngle.reset(); }

    /// Degrees between the bodies when the joint first held.
    std::optional<float> referenceAngle;
};

}  // namespace zelto
