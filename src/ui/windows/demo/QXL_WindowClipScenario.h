#pragma once

#include <vector>

#include "platform/layout/Fields.h"
#include "ui/windows/QXL_BaseWindow.h"

namespace zelto {

/// One step of a scenario. The delays are in seconds of game time.
class QXL_WindowInspector final : public Component {
public:
    static void Describe(Fields<QXL_WindowInspector>& layout);

    Ref<QXL_BaseWindow> window;
    bool force = false;
    bool modal = false;
    bool invertingClip = false;
    /// True for the window's open clip, false for its close clip.
    bool animationState = true;
    float delayBefore = 0;
    float delayAfter = 0;
};

/// For trying out clips: the S key plays its steps in order. It sets no final state and deactivates no window.
class QXL_WindowClipScenario final : public Component {
public:
    static void Describe(Fields<QXL_WindowClipScenario>& layout);

    /// Does nothing while it is playing.
    void PlayScenario();

private:
    void Update() override;
    Routine Play();

    std::vector<Ref<QXL_WindowInspector>> windows;
    Routine scenarioPlaying;
};

}  // namespace zelto
