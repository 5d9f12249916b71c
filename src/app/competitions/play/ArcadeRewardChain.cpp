/*
 * Works out what a stage run has unlocked and presents it step by step. PrepareMissionUnlock and
 * RecordQuestRewards read the backend's reply into the screen's unlocks, and PostScreenHandler
 * later plays through them: level, prize, prize set, stage, souvenir, mission. The mission comes
 * last because closing its window makes the next mission current and calls TransitFromGame.
 */
#include "app/competitions/play/ArcadeScoreScreen.h"
#include "app/competitions/play/PlaySceneManager.h"
#include "app/competitions/play/QuestSlot.h"
#include "app/rewards/celebrations/ArcadeStageCompletedScreen.h"
#include "app/rewards/celebrations/ArcadeXPLevelCompletedScreen.h"
#include "app/rewards/celebrations/MissionCompleteScreen.h"
#include "app/rewards/celebrations/PrizeSetCompleteScreen.h"
#include "app/rewards/celebrations/RewardSouvenirScreen.h"
#include "app/rewards/items/ArcadeItemUtils.h"
#include "app/rewards/prizes/PrizeAppearAnimation.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "foundation/Localization.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using namespace WindowNames;

constexpr float kPauseSeconds = 0.5f;

std::optional<Json> CompletedPrizeSet(const Json& perkUpdateInfos) {
    if (!perkUpdateInfos["isAPerkUnlocked"].AsBool()) return std::nullopt;
    return GamesparksConfigUpdater::I().GetPrizeSetWithPerkRef(perkUpdateInfos["unlockedPerk"].AsString());
}

Json SouvenirsOfCurrentMission() {
    // When no mission has the number, an empty Json stands in for it and there are no requirements
    // to pass on.
    const auto mission = GamesparksConfigUpdater::I().GetMissionWithNumber(UserData::I().CurrentMission());
    return mission.value_or(Json())["completeReq"];
}

void MoveOnToNextMission() {
    const int next = UserData::I().CurrentMission() + 1;
    MixpanelWrapper::I().OnMissionActivated(next);
    UserData::I().SetCurrentMission(next);
    PlaySceneManager::I().TransitFromGame();
}

}  // namespace

// Runs from ShowResult, while CurrentMission still names the mission just completed;
// MoveOnToNextMission raises it at the end of the chain. The window gets its texts here but is
// opened only there.
void ArcadeScoreScreen::PrepareMissionUnlock() {
    const Json rewards = result.Reply()["missionUnlockReward"];
    const int current = UserData::I().CurrentMission();
    const auto next = GamesparksConfigUpdater::I().GetMissionWithNumber(current + 1);
    // A following mission has to exist as well: after the last one nothing is presented or
    // reported here, even if the reply holds rewards.
    unlocks.missionUnlocked = rewards.IsArray() && next;
    if (!unlocks.missionUnlocked) return;

    Windows::Get<MissionCompleteScreen>(kMissionCompleteScreen)
        ->Init(current + 1, Localization::GetString((*next)["missionName"].AsString()),
               Localization::GetString((*next)["missionStory"].AsString()));
    MixpanelWrapper::I().OnMissionComplete(current);
    for (const Json& reward : rewards.Items()) {
        MixpanelWrapper::I().OnMissionRewardReceived(ArcadeItemUtils::GetCurrencyName(reward["item"].AsString()),
                                                     reward["amount"].AsInt(), current);
    }
}

// Has to run before ApplyPlayerState, which brings the result's revision up to date. After that
// IsSuperseded would read false, and a prize that the applied state already holds would be added
// to the inventory again.
void ArcadeScoreScreen::RecordQuestRewards() {
    for (const Ref<QuestSlot>& slot : questSlots) {
        for (const Json& reward : slot->RewardsWon(result.Reply()["questsUpdateInfos"])) {
            const std::string item = reward["item"].AsString();
            // There is one place for each kind, so of two souvenirs among the quests' rewards the
            // later one is shown.
            if (ArcadeItemUtils::IsSouvenir(item)) unlocks.unlockedSouvenir = reward;
            if (ArcadeItemUtils::IsUnlockStage(item)) unlocks.stageUnlocked = true;
            if (!ArcadeItemUtils::IsPrize(item)) continue;
            unlocks.unlockedPrize = reward;
            // A newer player state already holds the prize.
            if (!result.IsSuperseded()) GamesparksConfigUpdater::I().AddPrizeToInvetory(reward);
        }
    }
}

Routine ArcadeScoreScreen::PostScreenHandler() {
    // Asked for before the pause and the other windows, so that the graphics have time to load
    // until this one opens.
    if (unlocks.stageUnlocked) Windows::Get<ArcadeStageCompletedScreen>(kArcadeStageCompletedScreen)->LoadGraphics();
    co_await RealSeconds(kPauseSeconds);

    if (const Json rewards = result.Reply()["levelUpReward"]; rewards.IsArray()) {
        co_await UntilNotLeaving();
        // Its closing is not waited for, unlike that of the windows below: the chain goes on while
        // it is open.
        Windows::Open(kArcadeXPLevelCompletedScreen);
        Windows::Get<ArcadeXPLevelCompletedScreen>(kArcadeXPLevelCompletedScreen)
            ->Init(rewards, result.StateRevision());
    }
    if (unlocks.unlockedPrize) {
        co_await prizeAppearAnimation->StartPlayAnimation(Json::Array({*unlocks.unlockedPrize}));
        co_await Until([this] { return !prizeAppearAnimation->AnimationIsPlaying(); });
        co_await Seconds(kPauseSeconds);
    }
    if (const auto prizeSet = CompletedPrizeSet(result.Reply()["perkUpdateInfos"])) {
        Windows::Get<PrizeSetCompleteScreen>(kPrizeSetCompleteScreen)->Init(*prizeSet);
        co_await ShowUntilClosed(kPrizeSetCompleteScreen);
    }
    if (unlocks.stageUnlocked) co_await ShowUntilClosed(kArcadeStageCompletedScreen);
    if (unlocks.unlockedSouvenir) {
        Windows::Get<RewardSouvenirScreen>(kRewardSouvenirScreen)
            ->Init(*unlocks.unlockedSouvenir, SouvenirsOfCurrentMission());
        co_await ShowUntilClosed(kRewardSouvenirScreen);
    }
    if (unlocks.missionUnlocked) {
        co_await ShowUntilClosed(kMissionCompleteScreen);
        MoveOnToNextMission();
    }
}

Routine ArcadeScoreScreen::ShowUntilClosed(const char* window) {
    co_await UntilNotLeaving();
    Windows::Open(window);
    co_await Until([window] { return !Windows::IsOpen(window); });
}

/// A window opened while the next run is being entered would stay on top of that run.
Wait ArcadeScoreScreen::UntilNotLeaving() {
    return Until([this] { return !isEnteringNextRun; });
}

}  // namespace zelto
