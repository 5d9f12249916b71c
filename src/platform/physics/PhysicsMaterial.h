#pragma once

#include <string>

namespace zelto {

/// How a surface grips and bounces. Two surfaces meet with the geometric mean of their frictions and the greater of
/// their bouncinesses. The default is a surface without a material.
struct PhysicsMaterial {
    bool operator==(const PhysicsMaterial&) const = default;

    std::string name;
    float friction = 0.4f;
    float bounciness = 0;
};

}  // namespace zelto
