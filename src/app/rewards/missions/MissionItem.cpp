/*
 * Fills one mission row and decides which of three play buttons it shows. Init stores the
 * mission's number, and a click on a play button raises it through onMissionSelected, so Init has
 * to run before a click can name the right mission.
 */
#include "app/rewards/missions/MissionItem.h"

#include "app/services/theme/ThemeColorController.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {

void MissionItem::Describe(Fields<MissionItem>& layout) {
    layout.Required("nameText", &MissionItem::nameText);
    layout.Required("statusText", &MissionItem::statusText);
    layout.Required("thunmbailImage", &MissionItem::thunmbailImage);
    layout.Required("completePlayButton", &MissionItem::completePlayButton);
    layout.Required("currentPlayButton", &MissionItem::currentPlayButton);
    layout.Required("lockedPlayButton", &MissionItem::lockedPlayButton);
    layout.Required("completePlayButtonText", &MissionItem::completePlayButtonText);
    layout.Required("currentPlayButtonText", &MissionItem::currentPlayButtonText);
    layout.Required("grayscaleTargets", &MissionItem::grayscaleTargets);
    layout.Handler("OnButtonPlayClicked", &MissionItem::OnButtonPlayClicked);
}

void MissionItem::Init(const std::string& name, const std::string& status, SpritePtr thunmbailSprite,
                       int currentMission, int lastUnlockedMission, int number) {
    missionNumber = number;
    thunmbailImage->SetSprite(std::move(thunmbailSprite));
    nameText->SetText(name);
    statusText->SetText(status);
    GetComponent<Image>()->SetColor(ThemeColorController::I().GetColor(ThemeType::Usually, number));
    // Both texts are set whichever button is shown, since the choice is made only below.
    for (const Ref<Label>& label : {completePlayButtonText, currentPlayButtonText}) {
        label->SetText(Format(Localization::GetString("btn_play_mission"), number));
    }

    // Exactly one button ends up active, and being current wins over being locked. With current
    // mission 2 and last unlocked 3, row 2 gets the current button, rows 1 and 3 the complete one
    // and row 4 the locked one.
    const bool isCurrent = number == currentMission;
    const bool isLocked = number > lastUnlockedMission;
    currentPlayButton->SetActive(isCurrent);
    completePlayButton->SetActive(!isCurrent && !isLocked);
    lockedPlayButton->SetActive(!isCurrent && isLocked);
    // Grey follows the lock alone, not the choice of button.
    for (const Ref<Image>& target : grayscaleTargets) target->SetGrey(isLocked ? 1 : 0);
}

}  // namespace zelto
