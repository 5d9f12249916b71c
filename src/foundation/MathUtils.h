#pragma once

#include <string>
#include <string_view>

#include "platform/core/Maths.h"

namespace zelto::MathUtils {

/// The cache key of a text: its MD5 digest written as a GUID. The same on every device, and safe as a file name.
std::string GetHash(std::string_view value);

/// The point at `t` on a quadratic Bezier curve.
inline Vec3 GetBezier2Point(Vec3 start, Vec3 control, Vec3 end, float t) {
    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
}

}  // namespace zelto::MathUtils
