#pragma once

#include <algorithm>
#include <array>

#include "platform/core/Maths.h"

namespace zelto {

/// A map of the plane onto itself: where it takes the two axes and the origin.
struct Affine {
    /// What `matrix` does to the plane z = 0, seen along z.
    static Affine From(const glm::mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }
    static Affine From(const glm::mat3& axes, Vec3 position) { return {Vec2(axes[0]), Vec2(axes[1]), Vec2(position)}; }
    /// Scales, then moves.
    static Affine Scaling(Vec2 scale, Vec2 offset = {0, 0}) { return {{scale.x, 0}, {0, scale.y}, offset}; }

    Vec2 operator()(Vec2 point) const {
        return {x.x * point.x + y.x * point.y + origin.x, x.y * point.x + y.y * point.y + origin.y};
    }
    /// `first`, then this.
    Affine operator*(const Affine& first) const;
    /// A map that flattens the plane has none, and gives the one that takes everything to the origin.
    Affine Inverse() const;

    /// The smallest rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    /// How long each unit axis becomes.
    Vec2 Scale() const;
    /// True when it only scales, mirrors and moves.
    bool IsAxisAligned() const;

    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};
};

/// Bottom left, top left, top right, bottom right: the order of every quad's corners.
inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
    const float right = rect.x + rect.width, top = rect.y + rect.height;
    return {{{rect.x, rect.y}, {rect.x, top}, {right, top}, {right, rect.y}}};
}

/// The smallest rectangle around the corners.
inline Rect BoundsOf(const std::array<Vec2, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    const float left = std::min(std::min(a.x, b.x), std::min(c.x, d.x));
    const float right = std::max(std::max(a.x, b.x), std::max(c.x, d.x));
    const float bottom = std::min(std::min(a.y, b.y), std::min(c.y, d.y));
    const float top = std::max(std::max(a.y, b.y), std::max(c.y, d.y));
    return {left, bottom, right - left, top - bottom};
}

}  // namespace zelto
