#pragma once

#include <unordered_map>

#include "platform/graphics/Batches.h"

namespace zelto {

/// The shader programs, one for each combination of `ShaderFeature`s, built when first used.
class GlPrograms {
public:
    /// Makes the program current and tells it the target's size and the clip.
    void Use(unsigned features, Vec2 targetSize, const Clip& clip);

private:
    struct Program {
        unsigned name = 0;
        int toDevice = -1, toShape = -1, clipHalfSize = -1, clipRadii = -1, toMask = -1;
        Vec2 targetSize{0, 0};
    };

    static Program Build(unsigned features);

    std::unordered_map<unsigned, Program> programs;
};

}  // namespace zelto
