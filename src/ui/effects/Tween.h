#pragma once

#include <functional>

#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace zelto {

/// Calls `show` once a frame with a share that goes evenly from 0 to exactly 1 in `duration` seconds of game time.
inline Routine Tween(Component& /*owner*/, float duration, std::function<void(float share)> show) {
    for (float time = 0; time < duration; time += Time::Delta()) {
        show(time / duration);
        co_await NextFrame();
    }
    show(1);
}

inline Routine TweenScale(Component& owner, Ref<Node> target, Vec3 from, Vec3 to, float duration) {
    return Tween(owner, duration, [=](float share) { target->SetLocalScale(Lerp(from, to, share)); });
}

}  // namespace zelto
