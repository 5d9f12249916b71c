#pragma once

#include "engine/motion/joints/LinedJointBehavior.h"

namespace zelto {

/// "Join 1", ...: during a run it carries the other object as if on a rigid rod, and keeps that one's body kinematic.
/// The rod is measured anew whenever one of the properties changes.
class WStrutBehavior final : public LinedJointBehavior {
public:
    static void Describe(BehaviorTable& table);

    WStrutBehavior() : LinedJointBehavior("Join") {}

    void PropertyUpdated(WName name) override;

private:
    void RuntimeToggledLogic() override;
    void PhysicsStep() override;
    void UnJoin() override;

    void PickUp(WSceneObject& other);
    void Carry(WSceneObject& other);

    /// Set only during a run.
    Ref<WSceneObject> joinObj;
    /// As they were when it was picked up: the way to it in metres, this object's angle, and its own angle less that.
    Vec3 strutVector{0};
    float strutEulerZ = 0;
    float childEulerZ = 0;
};

}  // namespace zelto
