#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WBehavior.h"

namespace zelto {

/// Base of the behaviours that work out a movement in every frame and give it to the body: as its velocity or, with
/// "Physics" on, as a force in every physics step. They all have the properties "Speed" and "Physics".
class SteeringBehavior : public WBehavior {
protected:
    static constexpr const char* kAllDirections = "All Directions";
    static constexpr const char* kOneAxisAtATime = "Up/Down, Left/Right";
    static constexpr const char* kHorizontalOnly = "Left & Right";
    static constexpr const char* kVerticalOnly = "Up & Down";

    /// `activeProperty` names the truth value that switches the steering on and off.
    explicit SteeringBehavior(WName activeProperty) : activeProperty(activeProperty) {}

    static std::vector<std::string> DirectionNames();
    /// These register a property with its action and conditions.
    static void DescribeSpeed(BehaviorTable& table, float defaultSpeed);
    static void DescribeDirections(BehaviorTable& table);

    /// Clears the component that `directions` rules out. Of two equal ones, the vertical one counts as the larger.
    static Vec2 Restrict(Vec2 movement, std::string_view directions);
    static bool IsNegligible(Vec2 movement);

    bool IsSteering() const { return behaviorRunning && GetBool(activeProperty); }
    /// Takes one frame's share of the turn that points the object's up along `direction`, if that is not zero.
    void TurnTowards(Vec2 direction);

    void RuntimeToggledLogic() override;
    void PhysicsStep() override;

    /// This frame's velocity or force, in scene units.
    Vec2 translateVector{0};

private:
    WName activeProperty;
};

}  // namespace zelto
