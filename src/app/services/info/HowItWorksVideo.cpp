/*
 * Plays an explanatory clip in its own window and decides when the viewer may leave. Show stores
 * the callback and opens the window with Play as its action; Play then wires up the player's
 * events. A first play reveals its close button late, while a replay shows one at once. Every way
 * out goes through StopAndClose.
 */
#include "app/services/info/HowItWorksVideo.h"

#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/layout/Fields.h"
#include "platform/video/VideoPlayer.h"
#include "platform/widgets/RawImage.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr double kSecondsToWatch = 21;

}  // namespace

void HowItWorksVideo::Describe(Fields<HowItWorksVideo>& layout) {
    layout.Required("clip", &HowItWorksVideo::clip);
    layout.Required("rawImage", &HowItWorksVideo::rawImage);
    layout.Required("fullCloseButton", &HowItWorksVideo::fullCloseButton);
    layout.Required("replayCloseButton", &HowItWorksVideo::replayCloseButton);
    layout.Handler("OnButtonCloseClicked", &HowItWorksVideo::StopAndClose);
}

void HowItWorksVideo::Show(bool isFirstPlaying, std::function<void()> onClose) {
    const auto video = Windows::Get<HowItWorksVideo>(WindowNames::kHowItWorksVideo);
    video->onClose = std::move(onClose);
    const auto play = [video, isFirstPlaying] { video->Play(isFirstPlaying); };
    QXL_WindowManager::I().OpenWindow(play, {}, WindowNames::kHowItWorksVideo, false, false);
}

void HowItWorksVideo::OnEnable() {
    rawImage->SetActive(false);
    fullCloseButton->SetActive(false);
}

void HowItWorksVideo::Play(bool isFirst) {
    isFirstPlaying = isFirst;
    replayCloseButton->SetActive(!isFirstPlaying);
    player = GetNode().GetOrAddComponent<VideoPlayer>();
    // The clip is chosen by language only while the player has none: a folder "intro" and the
    // language "en" give "intro/en". A player that already has its clip keeps it, even if the
    // language has changed since.
    if (!player->HasClip()) player->LoadClip(Format("{0}/{1}", clip, Localization::I().CurrentLanguage()));
    player->started.Resubscribe(this, &HowItWorksVideo::OnPlayerStarted);
    player->ended.Resubscribe(this, &HowItWorksVideo::OnPlayerReached);
    player->failed.Resubscribe(this, &HowItWorksVideo::OnPlayerReached);
    player->Play();
    if (isFirstPlaying) IECheckPlayerTime();
}

Routine HowItWorksVideo::IECheckPlayerTime() {
    // At 20.9 seconds the wait goes on; from 21 it ends and the button appears.
    co_await Until([this] { return player->Time() >= kSecondsToWatch; });
    fullCloseButton->SetActive(true);
}

void HowItWorksVideo::OnPlayerStarted() {
    rawImage->SetTexture(player->GetTexture());
    rawImage->SetActive(true);
}

void HowItWorksVideo::OnPlayerReached() {
    // On a first play a failure must also reveal the button, because the replay button is hidden
    // and the viewer would have no way out.
    isFirstPlaying ? fullCloseButton->SetActive(true) : StopAndClose();
}

void HowItWorksVideo::StopAndClose() {
    // Ends the wait for the playing time, which could otherwise show the button after closing.
    StopAllRoutines();
    // There is no player yet if Play has never run. The events are dropped before the stop, so
    // nothing it raises can lead back here.
    if (player) {
        for (Event<>* event : {&player->started, &player->ended, &player->failed}) event->Unsubscribe(this);
        player->Stop();
    }
    QXL_WindowManager::I().CloseWindow(std::exchange(onClose, {}), {}, WindowNames::kHowItWorksVideo, false);
}

}  // namespace zelto
