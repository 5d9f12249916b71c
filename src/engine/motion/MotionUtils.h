#pragma once

#include "engine/core/BehaviorTable.h"

/// What the motion behaviours share.
namespace zelto::MotionUtils {

/// Registers "Active" with its action and its condition.
void DescribeActive(BehaviorTable& table);

/// A speed slider, whose position the game builder maps to the stored value through `SpeedMathFunc`.
WOptions SpeedOptions(float lowerBound);
float SpeedMathFunc(float value, bool inverse);

/// The action "JoinTo". It stores the name of the object's node, so a pooled clone is not mistaken for its model.
inline constexpr auto JoinTo = [](WBehavior& self, WSceneObject* object) {
    self.SetProperty("Join To", object ? WValue(object->GetNode().Name()) : WValue());
};

/// The object that a property names, or null.
WObject* NamedObject(const WBehavior& behavior, WName property);

/// Lets the objects on two nodes collide, or pass through each other. It does nothing if either has no collider.
void SetCollisions(const Node& first, const Node& second, bool collide);

/// Lifts the game builder's ban on copying the behaviour's object. Safe while that object is being destroyed.
void AllowDuplication(const WBehavior& behavior);

}  // namespace zelto::MotionUtils
