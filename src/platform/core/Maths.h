#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zelto {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline const Quat kNoRotation{1, 0, 0, 0};

/// Clamps to [0, 1]; NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// Goes from `from` to `to` as `share` goes from 0 to 1, and no further.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * Clamp01(share);
}

/// The same angle in [0, 360); 0 for what is not finite.
float WrapDegrees(float degrees);

/// A turn about z, counter-clockwise.
Quat RotationZ(float degrees);

/// Turns about z, then x, then y, in degrees.
Quat FromEulerAngles(Vec3 degrees);

/// The inverse of `FromEulerAngles`, each angle in [0, 360).
Vec3 ToEulerAngles(Quat rotation);

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;

    float r = 1, g = 1, b = 1, a = 1;
};

/// An axis-aligned rectangle; (x, y) is its corner with the least coordinates.
struct Rect {
    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool operator==(const Rect&) const = default;

    float x = 0, y = 0, width = 0, height = 0;
};

}  // namespace zelto
