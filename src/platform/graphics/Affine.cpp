#include "platform/graphics/Affine.h"

#include <cmath>

namespace zelto {

Affine Affine::operator*(const Affine& first) const {
    return {x * first.x.x + y * first.x.y, x * first.y.x + y * first.y.y, (*this)(first.origin)};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (!std::isnormal(determinant)) return Scaling({0, 0});
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    inverse.origin = -inverse(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    auto corners = CornersOf(rect);
    for (Vec2& corner : corners) corner = (*this)(corner);
    return BoundsOf(corners);
}

Vec2 Affine::Scale() const {
    return {std::sqrt(x.x * x.x + x.y * x.y), std::sqrt(y.x * y.x + y.y * y.y)};
}

bool Affine::IsAxisAligned() const {
    constexpr float kTolerance = 1e-5f;
    return std::abs(x.y) <= std::abs(x.x) * kTolerance && std::abs(y.x) <= std::abs(y.y) * kTolerance;
}

}  // namespace zelto
