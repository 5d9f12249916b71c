/*
 * Builds the backpack list mission by mission and adds up the ticket bonus of the completed prize
 * sets. Init does the whole job: it clears the list, has AddMission append a title and the set
 * rows of each reached mission, then marks the new prizes as seen and shows the total. A
 * successful purchase in the box trade runs Init again, so the list and the total follow what was
 * bought.
 */
#include "app/rewards/prizes/BackpackScreen.h"

#include "app/lobby/LobbyScreen.h"
#include "app/rewards/prizes/BackpackPrizeUtils.h"
#include "app/rewards/prizes/BoxTrade.h"
#include "app/rewards/prizes/PrizeSetItem.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using Kind = GamesparksConfigUpdater::Kind;

}  // namespace

void BackpackScreen::Describe(Fields<BackpackScreen>& layout) {
    layout.Required("missionTitleTemplate", &BackpackScreen::missionTitleTemplate);
    layout.Required("prizeSetTemplate", &BackpackScreen::prizeSetTemplate);
    layout.Required("missionLockTemplate", &BackpackScreen::missionLockTemplate);
    layout.Required("content", &BackpackScreen::content);
    layout.Required("getPrizesBtn", &BackpackScreen::getPrizesBtn);
    layout.Required("boxTrade", &BackpackScreen::boxTrade);
    layout.Required("allTicketBonusText", &BackpackScreen::allTicketBonusText);
    layout.Handler("OnButtonCloseClicked", &BackpackScreen::OnButtonCloseClicked);
}

void BackpackScreen::OnCreate() {
    boxTrade->onPurchaseSuccess.Subscribe(this, &BackpackScreen::Init);
}

void BackpackScreen::OnEnable() {
    // The button is shown only while a LobbyScreen can be found, and this is checked anew each
    // time the screen is enabled.
    getPrizesBtn->SetActive(static_cast<bool>(LobbyScreen::Find()));
}

void BackpackScreen::Init() {
    content->DestroyChildren();

    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    const int lastUnlocked = config.GetLastMissionUnlockedNumber();
    int ticketBonus = 0;
    for (const Json& mission : config.Document(Kind::Missions)["missions"].Items()) {
        const int number = mission["missionNumber"].AsInt();
        // Skips instead of stopping, so the missions need not be sorted by number for the right
        // ones to be listed.
        if (number > lastUnlocked) continue;
        ticketBonus += AddMission(mission);
        // The hint follows the last reached mission only, and only if more missions exist. With 3
        // unlocked, it names mission 4.
        if (number == lastUnlocked && config.AnyMoreMissionsExists(number)) {
            missionLockTemplate.Instantiate<Label>(*content).SetText(
                Format(Localization::GetString("lbl_sets_unlock_at_mission"), number + 1));
        }
    }
    // Has to wait until all rows are built: clearing earlier would take away the flags before the
    // rows could mark the new prizes.
    BackpackPrizeUtils::I().ClearPrizes();
    allTicketBonusText->SetText(Format(Localization::GetString("lbl_all_ticket_bonus"), ticketBonus));
}

int BackpackScreen::AddMission(const Json& mission) {
    missionTitleTemplate.Instantiate<Label>(*content).SetText(
        Format(Localization::GetString("lbl_mission_number"), mission["missionNumber"].AsInt()));
    int ticketBonus = 0;
    for (const Json& reference : mission["prizeSet"].Items()) {
        const auto prizeSet = GamesparksConfigUpdater::I().GetPrizeSetWithPrizeSetRef(reference.AsString());
        // A reference that matches no prize set adds neither a row nor a bonus.
        if (!prizeSet) continue;
        auto& row = prizeSetTemplate.Instantiate<PrizeSetItem>(*content);
        row.Init(*prizeSet);
        // Asked after Init, which gives the row its set. Completed sets worth 2 and 3 beside an
        // unfinished one worth 5 make a bonus of 5 for the mission.
        if (row.Completed()) ticketBonus += row.TicketBonus();
    }
    return ticketBonus;
}

void BackpackScreen::OnButtonCloseClicked() {
    Windows::CloseForwards(WindowNames::kBackpackScreen);
}

}  // namespace zelto
