#pragma once

#include <string>
#include <vector>

namespace zelto {

/// How a surface grips and bounces. Two surfaces meet with the geometric mean of their frictions and the greater of
/// their bouncinesses. The default is a surface without a material.
struct PhysicsMaterial {
    /// The materials that ship with the app, ordered by name.
    static std::vector<PhysicsMaterial> BuiltIn() {
        return {{"Bouncy", 0.3f, 1}, {"Ice", 0, 0}, {"Metal", 0.25f, 0.1f}, {"Rubber", 1, 0.6f}, {"Wood", 0.5f, 0.2f}};
    }

    bool operator==(const PhysicsMaterial&) const = default;

    std::string name;
    float friction = 0.4f;
    float bounciness = 0;
};

}  // namespace zelto
