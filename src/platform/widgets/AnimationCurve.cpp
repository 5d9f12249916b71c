/*
 * Finds the two keys around a time by binary search and joins them with a cubic.
 */
#include "platform/widgets/AnimationCurve.h"

#include <algorithm>

namespace zelto {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key later than `time`, so `from.time <= time < to.time` and `span` is above zero
    // even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe &from = next[-1], &to = *next;
    const float span = to.time - from.time;
    const float share = (time - from.time) / span, rest = 1 - share;
    return from.value + (to.value - from.value) * share * share * (3 - 2 * share) +
           span * share * rest * (from.outTangent * rest - to.inTangent * share);
}

}  // namespace zelto
