#pragma once

#include "content/sound/AudioWrapper.h"
#include "platform/scene/Node.h"

namespace zelto {

/// The page that shows while the app loads.
class LoadingScreen final : public Component {
private:
    static constexpr float kVolume = 0.4f;

    void OnEnable() override { AudioWrapper::I().PlaySfx("load", kVolume); }
};

}  // namespace zelto
