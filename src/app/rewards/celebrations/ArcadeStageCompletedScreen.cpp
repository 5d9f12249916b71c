/*
 * Runs two independent strands: Init fetches the next stage's cover, while OnEnable starts the
 * timed sounds, confetti and reveal. They meet only in thumbnailImage, where LoadGraphics sets the
 * sprite and IEShowThumbnail the opacity, so the cover may arrive before, during or after the
 * fade.
 */
#include "app/rewards/celebrations/ArcadeStageCompletedScreen.h"

#include "app/common/TransitionManager.h"
#include "content/Pictures.h"
#include "content/sound/AudioWrapper.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Image.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr float kDrumRollSeconds = 3;
constexpr float kFanfareSeconds = 2;
constexpr float kOpacityPerSecond = 0.6f;

}  // namespace

void ArcadeStageCompletedScreen::Describe(Fields<ArcadeStageCompletedScreen>& layout) {
    layout.Required("panel", &ArcadeStageCompletedScreen::panel);
    layout.Required("confettiEffect", &ArcadeStageCompletedScreen::confettiEffect);
    layout.Required("thumbnailImage", &ArcadeStageCompletedScreen::thumbnailImage);
    layout.Handler("OnButtonClaimClicked", &ArcadeStageCompletedScreen::OnButtonClaimClicked);
}

Task<> ArcadeStageCompletedScreen::LoadGraphics() {
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    const int mission = UserData::I().CurrentMission();
    const int index = config.GetStageIndex(mission, TransitionManager::I().CurrentStage()["stageRef"].AsString());
    // At index 2 this looks for index 3. The last stage of a mission has no successor, and the
    // method ends there.
    const auto nextStage = config.GetStageWithMissionAndIndex(mission, index + 1);
    if (!nextStage) co_return;

    const std::string address = (*nextStage)["coverUrl"].AsString();
    const TexturePtr cover = co_await Pictures::Load(address, ZeltoBuilder::AssetGroup::kProjectPreview);
    // A failed download leaves the sprite as it was.
    if (cover) thumbnailImage->SetSprite(Sprite::Create(cover));
}

void ArcadeStageCompletedScreen::OnEnable() {
    // Hidden again at each opening, or the panel of the last one would show through the drum roll.
    panel->SetActive(false);
    IEStartEffect();
}

void ArcadeStageCompletedScreen::OnDisable() {
    onClose.Raise();
}

Routine ArcadeStageCompletedScreen::IEStartEffect() {
    AudioWrapper::I().PlaySfx("c1");
    co_await RealSeconds(kDrumRollSeconds);
    panel->SetActive(true);
    confettiEffect->Play();
    // Not awaited, so the picture fades in while the sounds go on. The last sound comes 3 + 2 = 5
    // seconds after the opening.
    IEShowThumbnail();
    AudioWrapper::I().PlaySfx("c2");
    co_await RealSeconds(kFanfareSeconds);
    AudioWrapper::I().PlaySfx("c3");
}

Routine ArcadeStageCompletedScreen::IEShowThumbnail() {
    // At 0.6 per second the fade takes about 1.7 seconds, whatever the frame rate: a frame of 0.1
    // seconds adds 0.06. The unscaled delta keeps it independent of the game's time scale.
    for (float alpha = 0; alpha < 1; alpha += kOpacityPerSecond * Time::UnscaledDelta()) {
        thumbnailImage->SetAlpha(alpha);
        co_await NextFrame();
    }
    // The loop ends without drawing the step that reaches 1, so full opacity is set here.
    thumbnailImage->SetAlpha(1);
}

void ArcadeStageCompletedScreen::OnButtonClaimClicked() {
    Windows::CloseForwards(WindowNames::kArcadeStageCompletedScreen);
}

}  // namespace zelto
