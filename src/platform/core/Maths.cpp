/*
 * Turns degrees into quaternions and back, with a short path both ways for turns about z alone;
 * other rotations are read back through a matrix in double precision.
 */
#include "platform/core/Maths.h"

#include <cmath>

namespace zelto {

float WrapDegrees(float degrees) {
    if (degrees >= 0 && degrees < 360) return degrees;
    // The remainder keeps its sign, so -30 becomes 330; the second `fmod` turns a sum of exactly
    // 360 into 0.
    const float wrapped = std::fmod(std::fmod(degrees, 360.0f) + 360, 360.0f);
    return std::isfinite(wrapped) ? wrapped : 0;
}

Quat RotationZ(float degrees) {
    const float half = glm::radians(degrees) / 2;
    return {std::cos(half), 0, 0, std::sin(half)};
}

Quat FromEulerAngles(Vec3 degrees) {
    // Leaves x and y exactly 0, which `ToEulerAngles` tests for.
    if (degrees.x == 0 && degrees.y == 0) return RotationZ(degrees.z);
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * RotationZ(degrees.z);
}

Vec3 ToEulerAngles(Quat rotation) {
    const auto wrapped = [](double radians) { return WrapDegrees(static_cast<float>(glm::degrees(radians))); };
    if (rotation.x == 0 && rotation.y == 0) return {0, 0, wrapped(2 * std::atan2(double{rotation.z}, rotation.w))};

    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding may pass 1 slightly, where `asin` would give NaN and the angle would wrap to 0.
    const double sinX = std::clamp(-axes[2][1], -1.0, 1.0);
    // Straight up or down, y and z turn about the same axis; y takes it all.
    if (std::abs(sinX) > 0.9999999) return {wrapped(std::asin(sinX)), wrapped(std::atan2(-axes[0][2], axes[0][0])), 0};
    return {wrapped(std::asin(sinX)), wrapped(std::atan2(axes[2][0], axes[2][2])),
            wrapped(std::atan2(axes[0][1], axes[1][1]))};
}

}  // namespace zelto
