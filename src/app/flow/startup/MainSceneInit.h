#pragma once

#include "platform/scene/Node.h"

namespace zelto {

/// Ends the start-up: reports how long it took and opens the main scene's first window.
class MainSceneInit final : public Component {
private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace zelto
