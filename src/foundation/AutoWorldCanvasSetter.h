#pragma once

#include "platform/graphics/Camera.h"
#include "platform/widgets/Canvas.h"

namespace zelto {

/// Gives the canvas on its node the main camera.
class AutoWorldCanvasSetter final : public Component {
    void OnCreate() override {
        if (auto* canvas = GetComponent<Canvas>()) canvas->SetWorldCamera(Camera::Main());
    }
};

}  // namespace zelto
