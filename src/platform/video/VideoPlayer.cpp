/*
 * Moves a clip's time forward in `Update`, but decodes only when the stage is about to record, so
 * frames that fall between two drawings are never converted. `MoveTo` makes every change of `time`
 * and marks the scene changed when another frame becomes due, which leads to the next `Decode`.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/core/Resources.h"
#include "platform/graphics/Stage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

/// A longer wait between frames means that the app was away, and the viewer should miss nothing.
constexpr float kLongestStep = 0.25f;

}  // namespace

void VideoPlayer::LoadClip(std::string_view resource) {
    SetClip(VideoClip::Open(Service<Resources>().ReadText(resource, {".ogv"}).value_or("")));
    if (!clip) Log::Warning("The video {} cannot be read", resource);
}

void VideoPlayer::SetClip(std::unique_ptr<VideoClip> value) {
    Stop();
    clip = std::move(value);
    // Otherwise frame 0 of the new clip could pass for one already decoded.
    decodedFrame.reset();
    picture = clip ? Texture::Create(clip->Width(), clip->Height()) : nullptr;
    if (picture) picture->DisableMipmaps();
}

void VideoPlayer::Play() {
    if (IsPlaying()) return;
    if (time >= Duration()) MoveTo(0);
    state = State::Starting;
}

void VideoPlayer::Pause() {
    state = State::Still;
}

void VideoPlayer::Stop() {
    state = State::Still;
    MoveTo(0);
}

void VideoPlayer::OnCreate() {
    Stage::I().aboutToRecord.Subscribe(this, &VideoPlayer::Decode);
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    if (state == State::Starting) {
        // Set before the event is raised, so that a handler's own `Pause` or `Stop` is not
        // overwritten.
        state = clip ? State::Playing : State::Still;
        (clip ? started : failed).Raise();
    } else if (state == State::Playing) {
        MoveTo(std::min(time + std::min(zelto::Time::UnscaledDelta(), kLongestStep), Duration()));
        if (time < Duration()) return;
        state = State::Still;
        ended.Raise();
    }
}

void VideoPlayer::MoveTo(double seconds) {
    const int before = DueFrame();
    time = seconds;
    if (DueFrame() != before) Scene::MarkChanged();
}

int VideoPlayer::DueFrame() const {
    // At the very end the product reaches the frame count: 4 s at 25 frames per second give 100,
    // which is capped to 99, the last frame.
    return clip ? std::min(static_cast<int>(time * clip->FramesPerSecond()), clip->FrameCount() - 1) : 0;
}

void VideoPlayer::Decode() {
    if (!clip || !IsActiveAndEnabled() || decodedFrame == DueFrame()) return;
    decodedFrame = DueFrame();
    clip->DecodeInto(*decodedFrame, *picture);
}

}  // namespace zelto
