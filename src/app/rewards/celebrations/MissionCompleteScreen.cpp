/*
 * Presents an unlocked mission in two parts: Init fills in the texts and then the cover, and
 * OnEnable plays the sounds and fades the black image away. Neither waits for the other, so a slow
 * cover can appear after the fade is over.
 */
#include "app/rewards/celebrations/MissionCompleteScreen.h"

#include "content/library/ResourceManager.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/effects/Tween.h"
#include "ui/windows/Windows.h"

namespace zelto {

void MissionCompleteScreen::Describe(Fields<MissionCompleteScreen>& layout) {
    layout.Required("missionNumberText", &MissionCompleteScreen::missionNumberText);
    layout.Required("missionNameText", &MissionCompleteScreen::missionNameText);
    layout.Required("missionDescText", &MissionCompleteScreen::missionDescText);
    layout.Required("missionThumnbailImage", &MissionCompleteScreen::missionThumnbailImage);
    layout.Required("fadeImage", &MissionCompleteScreen::fadeImage);
    // A layout that leaves this out gets the default of one second.
    layout.Optional("fadeInDuration", &MissionCompleteScreen::fadeInDuration);
    layout.Handler("OnButtonCloseClicked", &MissionCompleteScreen::OnButtonCloseClicked);
}

Task<> MissionCompleteScreen::Init(int missionNumber, std::string missionName, std::string missionDesc) {
    missionNumberText->SetText(Format(Localization::GetString("lbl_mission_number_unlocked"), missionNumber));
    missionNameText->SetText(missionName);
    missionDescText->SetText(missionDesc);
    // The texts are already set by now and need not wait for the picture; until it comes, the
    // image keeps its former sprite.
    const SpritePtr cover = co_await ResourceManager::GetMissionCoverSpriteAsync(missionNumber);
    missionThumnbailImage->SetSprite(cover);
}

void MissionCompleteScreen::OnEnable() {
    AudioWrapper::I().PlaySfx("clap");
    AudioWrapper::I().PlaySfx("flip");
    // The share is turned round into opacity: 0 gives solid black, 0.25 an alpha of 0.75, and 1 a
    // clear image that lets the mission show.
    Tween(*this, fadeInDuration, [this](float share) { fadeImage->SetColor(Color::Black().WithAlpha(1 - share)); });
}

void MissionCompleteScreen::OnButtonCloseClicked() {
    Windows::CloseForwards(WindowNames::kMissionCompleteScreen);
}

}  // namespace zelto
