#pragma once

#include <vector>

namespace zelto {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slopes, in value a second, on the way in and on the way out.
    float inTangent = 0;
    float outTangent = 0;
};

/// A Hermite curve through keys in the order of their times. Outside them it keeps the nearest key's value.
struct AnimationCurve {
    /// 0 without keys.
    float Evaluate(float time) const;
    /// The time of the last key; 0 without keys.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Keyframe> keys;
};

}  // namespace zelto
