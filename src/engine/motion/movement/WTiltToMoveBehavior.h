#pragma once

#include "engine/motion/movement/SteeringBehavior.h"

namespace zelto {

/// "Tilt To Move": moves its object by the accelerometer; a reading of one gravity gives "Speed".
class WTiltToMoveBehavior final : public SteeringBehavior {
public:
    static void Describe(BehaviorTable& table);

    WTiltToMoveBehavior() : SteeringBehavior("Active") {}

private:
    void BehaviorSetup() override { physicsEnabled = true; }
    void RuntimeToggledLogic() override;
    void Update() override;
    void PhysicsStep() override;

    /// In gravities along the screen's axes, with the dead zone taken out.
    Vec2 Tilt() const;
    /// On a single axis, cancels whatever else moves the body across it.
    void KeepToAxis();

    /// How the device was held when the run started.
    Vec3 accelerometerOffsetVector{0};
};

}  // namespace zelto
