#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace zelto {

class RawImage;
class VideoPlayer;
template <class T>
class Fields;

/// Plays the clip that explains the app.
class HowItWorksVideo final : public Component {
public:
    static void Describe(Fields<HowItWorksVideo>& layout);

    /// Opens the window and plays. A first play offers its button near the end and waits for it; a later one can be
    /// left at any time, and closes by itself. `onClose` runs as the window starts to close.
    static void Show(bool isFirstPlaying, std::function<void()> onClose = {});

private:
    void OnEnable() override;
    void Play(bool isFirst);
    Routine IECheckPlayerTime();
    void OnPlayerStarted();
    /// The clip has ended, or cannot be played.
    void OnPlayerReached();
    void StopAndClose();

    /// A folder of one film for each language, named after its code.
    std::string clip;
    Ref<VideoPlayer> player;
    Ref<RawImage> rawImage;
    Ref<Node> fullCloseButton, replayCloseButton;
    bool isFirstPlaying = false;
    std::function<void()> onClose;
};

}  // namespace zelto
