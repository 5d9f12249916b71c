#pragma once

#include <cmath>

#include "platform/core/Maths.h"

/// The ranges within which the solver's arithmetic is sound. Everything that reaches it is brought inside them.
namespace zelto::Limits {

constexpr int kSubSteps = 32;
/// Contacts beyond this many go unnoticed: a heap of bodies in one place has one for every two of them.
constexpr std::size_t kContacts = 20'000;
/// Just under what the solver lets a body travel and turn at once.
constexpr float kTravelPerSubStep = 1.9f;
constexpr float kTurnPerSubStep = 1.5f;

constexpr float kSpeed = 3000;
constexpr float kSpin = 2400;
constexpr float kPosition = 1e5f;
constexpr float kAngle = 1e5f;
constexpr float kShapeExtent = 2e4f;
constexpr float kSmallestShape = 0.02f;
constexpr float kLeastMass = 1e-4f;
constexpr float kMass = 1e6f;
constexpr float kForce = 1e9f;
constexpr float kImpulse = 1e10f;
constexpr float kFactor = 1e4f;

/// Clamps `value`; what is not a number counts as 0.
inline float Within(float value, float least, float most) {
    return std::clamp(std::isnan(value) ? 0 : value, least, most);
}

inline float Within(float value, float magnitude) {
    return Within(value, -magnitude, magnitude);
}

inline Vec2 Within(Vec2 value, float magnitude) {
    return {Within(value.x, magnitude), Within(value.y, magnitude)};
}

/// False also for what is not a number.
inline bool IsWithin(Vec2 value, float magnitude) {
    return std::abs(value.x) <= magnitude && std::abs(value.y) <= magnitude;
}

}  // namespace zelto::Limits
