#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/video/VideoClip.h"

namespace zelto {

/// Plays a clip, without sound, into a texture that a raw image can show. It keeps real time, and decodes only the
/// frames that are drawn. Disabling it stops it.
class VideoPlayer final : public Component {
public:
    /// Both stop the player. The resource is an .ogv file; one that is missing or damaged leaves it without a clip.
    void LoadClip(std::string_view resource);
    void SetClip(std::unique_ptr<VideoClip> value);
    bool HasClip() const { return clip != nullptr; }
    /// One and the same texture for as long as the clip is kept; null without a clip.
    const TexturePtr& GetTexture() const { return picture; }

    /// Goes on after a pause, and from the start otherwise. No event is raised inside the call.
    void Play();
    void Pause();
    /// Goes back to the start.
    void Stop();
    bool IsPlaying() const { return state != State::Still; }
    /// Seconds into the clip.
    double Time() const { return time; }
    double Duration() const { return clip ? clip->Duration() : 0; }

    /// The first update after `Play` raises one of these two: frames are flowing, or there is no clip to play.
    Event<> started;
    Event<> failed;
    /// The end is reached; the last frame stays.
    Event<> ended;

private:
    enum class State { Still, Starting, Playing };

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void MoveTo(double seconds);
    int DueFrame() const;
    void Decode();

    std::unique_ptr<VideoClip> clip;
    TexturePtr picture;
    std::optional<int> decodedFrame;
    State state = State::Still;
    double time = 0;
};

}  // namespace zelto
