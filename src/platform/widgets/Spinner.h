#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace zelto {

/// Turns its node clockwise for as long as it is shown, whatever the time scale.
class Spinner final : public Component {
    static constexpr double kDegreesPerSecond = 400;

    void Update() override {
        GetNode().SetLocalAngle(static_cast<float>(-std::fmod(Time::RealNow() * kDegreesPerSecond, 360)));
    }
};

}  // namespace zelto
