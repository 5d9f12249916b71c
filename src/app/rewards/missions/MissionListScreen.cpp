/*
 * Builds the mission rows one by one in a coroutine that waits for each cover, and handles the
 * player's pick. Init, Clear and disabling the screen all stop the running fill, so a list cut
 * short by disabling stays partial until Init runs again. Picking a row reports the mission, makes
 * it current and closes the window.
 */
#include "app/rewards/missions/MissionListScreen.h"

#include "app/rewards/missions/MissionItem.h"
#include "app/rewards/missions/MissionProgress.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/library/ResourceManager.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {

void MissionListScreen::Describe(Fields<MissionListScreen>& layout) {
    layout.Required("missionTemplate", &MissionListScreen::missionTemplate);
    layout.Required("missionContainer", &MissionListScreen::missionContainer);
    layout.Handler("OnButtonCloseClicked", &MissionListScreen::OnButtonCloseClicked);
}

void MissionListScreen::Init() {
    // Without this an earlier fill still waiting for a cover would go on adding its rows to the
    // new list.
    Clear();
    filling = Fill();
}

void MissionListScreen::Clear() {
    filling.Stop();
    missionContainer->DestroyChildren();
}

Task<> MissionListScreen::Fill() {
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    const int lastUnlocked = config.GetLastMissionUnlockedNumber();
    // Kept in the coroutine's own frame, so the loop's iterators stay valid while it is suspended.
    const std::vector<Json> missions = config.Document(GamesparksConfigUpdater::Kind::Missions)["missions"].Items();
    for (const Json& mission : missions) {
        // Missions whose banner holds no "http" get no row.
        if (!Strings::Contains(mission["missionBanner"].AsString(), "http")) continue;
        const int number = mission["missionNumber"].AsInt();
        // A share of 0.5 is passed on as 50; locked missions have an empty status.
        const std::string status =
            number <= lastUnlocked ? Format(Localization::GetString("lbl_mission_share_complete"),
                                            Localization::GetPercentString(MissionProgress::OfMission(mission) * 100))
                                   : "";
        // Waiting before the row is made keeps rows in mission order, however long a single cover
        // takes.
        const SpritePtr cover = co_await ResourceManager::GetMissionCoverSpriteAsync(number);

        auto& row = missionTemplate.Instantiate<MissionItem>(*missionContainer);
        row.Init(Localization::GetString(mission["missionName"].AsString()), status, cover,
                 UserData::I().CurrentMission(), lastUnlocked, number);
        row.onMissionSelected.Subscribe(this, &MissionListScreen::Item_OnMissionSelected);
    }
}

void MissionListScreen::Item_OnMissionSelected(int missionNumber) {
    MixpanelWrapper::I().OnMissionActivated(missionNumber);
    UserData::I().SetCurrentMission(missionNumber);
    OnButtonCloseClicked();
}

void MissionListScreen::OnButtonCloseClicked() {
    Windows::CloseForwards(WindowNames::kMissionListScreen);
}

}  // namespace zelto
