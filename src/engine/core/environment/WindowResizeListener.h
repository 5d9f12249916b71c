#pragma once

#include "foundation/LocalSingletonBehaviour.h"
#include "platform/core/Event.h"

namespace zelto::ZeltoBuilder {

/// Looks at the screen's shape twice a second of game time, and tells of a change. The first look always tells.
class WindowResizeListener final : public LocalSingletonBehaviour<WindowResizeListener> {
public:
    /// Width over height as last told; 0 at first.
    float AspectRatio() const { return aspectRatio; }

    Event<float> onWindowResized;

private:
    void Start() override { Watch(); }
    void OnAppQuit() override;
    Routine Watch();

    float aspectRatio = 0;
};

}  // namespace zelto::ZeltoBuilder
