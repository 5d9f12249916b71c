#pragma once

#include "engine/motion/joints/PhysicsJointBehavior.h"

namespace zelto {

/// "Rubberband 1", ...: a spring that holds the other object "Elasticity" scene units from where it was joined.
class WRubberbandJointBehavior final : public PhysicsJointBehavior {
public:
    static void Describe(BehaviorTable& table);

    WRubberbandJointBehavior() : PhysicsJointBehavior("Rubberband") {}

private:
    Joint& AddJoint() override;
    void Configure(WName property) override;
    void RuntimeToggledLogic() override;
    void Update() override;

    float DistanceTo(const Body& other) const;
    /// In scene units, which makes the line a tenth as wide during a run as outside one.
    float WidthAt(float distance) const;

    /// Between the two objects when the run started.
    float originalDistance = 0;
};

}  // namespace zelto
