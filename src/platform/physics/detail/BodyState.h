#pragma once

#include <cmath>
#include <optional>

#include "platform/core/Maths.h"

namespace zelto {

struct BodyConstraints {
    bool operator==(const BodyConstraints&) const = default;

    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = false;
};

struct BodySettings {
    bool kinematic = true;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    BodyConstraints constraints;
};

/// A place in the world; the angle is in radians.
struct Pose {
    Vec2 Turn(Vec2 local) const {
        const float cosine = std::cos(angle), sine = std::sin(angle);
        return {cosine * local.x - sine * local.y, sine * local.x + cosine * local.y};
    }
    bool operator==(const Pose&) const = default;

    Vec2 position{0};
    float angle = 0;
};

struct BodyMotion {
    Pose pose;
    /// Of the centre of mass.
    Vec2 velocity{0};
    /// Radians a second.
    float spin = 0;
};

/// What was asked of a body for one step.
struct BodyRequests {
    Vec2 force{0};
    float torque = 0;
    std::optional<Vec2> position;
    std::optional<float> angle;
    /// The body's own velocities, set aside while it travels to a target.
    Vec2 keptVelocity{0};
    float keptSpin = 0;
};

}  // namespace zelto
