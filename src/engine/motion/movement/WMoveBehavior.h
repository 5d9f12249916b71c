#pragma once

#include "engine/motion/movement/SteeringBehavior.h"

namespace zelto {

/// "Move Towards": chases another object, or flees from it, while that lies between two squares around this one.
class WMoveBehavior final : public SteeringBehavior {
public:
    static void Describe(BehaviorTable& table);

    WMoveBehavior() : SteeringBehavior("Active") {}

    void PropertyUpdated(WName name) override;

private:
    void BehaviorSetup() override { physicsEnabled = true; }
    void Update() override;

    void SetObject(WSceneObject* object);
    bool IsFollowingObject(WSceneObject& object) const;
    bool IsInRange(Vec2 offset) const;
    void Decelerate();

    /// The state of `Decelerate`'s smoothing.
    Vec2 decelerationRate{0};
};

}  // namespace zelto
