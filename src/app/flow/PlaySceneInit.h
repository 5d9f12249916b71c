#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

namespace zelto {

/// Sets the frame rate that games are made for.
class PlaySceneInit final : public Component {
    static constexpr int kFrameRate = 30;

    void OnCreate() override { Time::SetTargetFrameRate(kFrameRate); }
};

}  // namespace zelto
