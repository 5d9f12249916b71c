/*
 * Presents one stage and leads from it to a run, a leaderboard, the quest list or the store. A
 * caller hands the stage's JSON to `Init`, which fills the widgets and keeps the JSON for the
 * handlers that need it later. The bet block reports each change of the bet through an event, and
 * the answer decides whether the play button or the one for more tokens shows. Showing the window
 * puts the top bar above it and holds the time bonus panel disabled, and the back button settles
 * that panel again by the state of the lobby.
 */
#include "app/competitions/stages/StageViewScreen.h"

#include "app/common/Lobby.h"
#include "app/common/TransitionManager.h"
#include "app/competitions/leaderboards/ArcadeLeaderboardScreen.h"
#include "app/competitions/play/BetScalingBlock.h"
#include "app/rewards/TopBar.h"
#include "app/rewards/bonuses/TopTimeBonusPanel.h"
#include "app/rewards/missions/StageQuestScreen.h"
#include "app/rewards/quests/QuestItem.h"
#include "app/rewards/quests/Quests.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksManager.h"
#include "ui/windows/Windows.h"

namespace zelto {

void StageViewScreen::Describe(Fields<StageViewScreen>& layout) {
    layout.Required("thumbnailImage", &StageViewScreen::thumbnailImage);
    layout.Required("gameNameText", &StageViewScreen::gameNameText);
    layout.Required("gameDescText", &StageViewScreen::gameDescText);
    layout.Required("playButton", &StageViewScreen::playButton);
    layout.Required("moreTokensButton", &StageViewScreen::moreTokensButton);
    layout.Required("stageCompleteImage", &StageViewScreen::stageCompleteImage);
    layout.Required("clickBlocker", &StageViewScreen::clickBlocker);
    layout.Required("topTimeBonusPanel", &StageViewScreen::topTimeBonusPanel);
    layout.Required("betScalingBlock", &StageViewScreen::betScalingBlock);
    layout.Required("mainQuestItem", &StageViewScreen::mainQuestItem);
    layout.Required("sideQuestItem", &StageViewScreen::sideQuestItem);
    layout.Handler("OnButtonPlayClicked", &StageViewScreen::OnButtonPlayClicked);
    layout.Handler("OnMoreTokensClicked", &StageViewScreen::OnMoreTokensClicked);
    layout.Handler("OnButtonLeaderboardClicked", &StageViewScreen::OnButtonLeaderboardClicked);
    layout.Handler("OnButtonQuestsClicked", &StageViewScreen::OnButtonQuestsClicked);
    layout.Handler("OnButtonBackClicked", &StageViewScreen::OnButtonBackClicked);
}

void StageViewScreen::Init(const Json& stageJSON, SpritePtr thumbnail) {
    // `Init` runs again for each stage shown, so the old subscription goes first; otherwise one
    // change of the bet would call the handler several times.
    betScalingBlock->onBetUpdated.Unsubscribe(this);
    betScalingBlock->onBetUpdated.Subscribe(this, &StageViewScreen::OnBetUpdated);
    // The block starts only after the subscription, so a bet that it reports while starting
    // already reaches the two buttons.
    betScalingBlock->Init(stageJSON["stageRef"].AsString());

    // Has to be set before the quests are filled in, because `Progress` and `ShowActiveQuest` both
    // read the stage from this field.
    stage = stageJSON;
    thumbnailImage->SetSprite(std::move(thumbnail));
    gameNameText->SetText(Localization::GetString(stage["stageNameStringID"].AsString()));
    gameDescText->SetText(Localization::GetString(stage["stringID"].AsString()));

    const Json progress = Progress();
    const bool hasMainQuest = ShowActiveQuest(*mainQuestItem, progress["activeMainQuest"]);
    const bool hasSideQuest = ShowActiveQuest(*sideQuestItem, progress["activeSideQuest"]);
    // The mark of completion needs both quests to be absent: a stage with only its side quest left
    // does not show it yet.
    stageCompleteImage->SetActive(!hasMainQuest && !hasSideQuest);

    // The player may have left the store by the tab bar, and so never have come back to close this window.
    ReturnToFront();
}

// Clears the blocker that a press of the play button leaves on, so the window takes presses again
// when it is next shown.
void StageViewScreen::OnEnable() {
    clickBlocker->SetActive(false);
    topTimeBonusPanel->SetForceDisable(true);
    TopBar::ShowAbove(GetNode());
}

Json StageViewScreen::Progress() const {
    return GamesparksConfigUpdater::I()
        .GetStageProgressInMissionWithStageRef(UserData::I().CurrentMission(), stage["stageRef"].AsString())
        .value_or(Json());
}

// Looks the quest up by its reference and hides the item if there is none, so that a reused window
// does not keep the quest of the stage before.
bool StageViewScreen::ShowActiveQuest(QuestItem& item, const Json& activeQuest) {
    const auto quest = Quests::Find(activeQuest["questRef"].AsString());
    item.SetActive(quest.has_value());
    if (!quest) return false;
    item.Init(stage["collectiblesUI"], *quest, activeQuest["amount"].AsInt(), Quests::NeededAmount(*quest), false,
              false);
    return true;
}

void StageViewScreen::OnBetUpdated(const std::string& currency, int amount) {
    // A bet that is already paid needs no balance. With a bet of 5 and a balance of 3, an unpaid
    // bet shows the button for more tokens, while a paid one shows the play button.
    const bool canPay = betScalingBlock->IsPaid() || GamesparksConfigUpdater::I().UserHaveCurrency(currency, amount);
    playButton->SetActive(canPay);
    moreTokensButton->SetActive(!canPay);
}

void StageViewScreen::ReturnToFront() {
    // `Init` also calls this before the window is opened; then there is nothing to bring forward,
    // and `OnEnable` places the top bar.
    if (!IsActiveAndEnabled()) return;
    // The window moves first and the top bar follows, so that the bar ends up above the window's
    // new position.
    GetNode().SetAsLastSibling();
    TopBar::ShowAbove(GetNode());
    // The balance may have changed in the store, so the block is brought up to date with it.
    betScalingBlock->UpdateUI();
}

void StageViewScreen::GoNext() {
    // The cover, the stage and the play type are handed over before the load, since the next scene
    // cannot ask this window for them.
    UserData::I().lastGameCover = thumbnailImage->GetSprite();
    TransitionManager::I().SetStage(stage);
    TransitionManager::I().SetPlayType(PlayTypes::Arcade);
    Scene::Load(TransitionManager::kPlaySceneName);
}

void StageViewScreen::OnButtonPlayClicked() {
    AudioWrapper::I().PlaySfx("inserting-coin");
    // Goes on before the scene is asked for, so that a second press cannot start the run twice.
    clickBlocker->SetActive(true);
    GoNext();
}

void StageViewScreen::OnMoreTokensClicked() {
    // The visit may outlast this window, so the callback is tied to the window's life.
    Lobby::Find()->VisitStore(WhileAlive(this, [this] { ReturnToFront(); }));
}

Task<> StageViewScreen::OnButtonLeaderboardClicked() {
    // A copy, because `Init` may put another stage into the field while the reply is awaited.
    const std::string stageRef = stage["stageRef"].AsString();
    const GSDataResponse reply = co_await GamesparksManager::I().GetLeaderboard(stageRef);
    // If the player asked for stage A and the window now shows stage B, the reply for A is
    // dropped, as it would otherwise appear under B's name and picture. The same goes for a window
    // closed in the meantime.
    const bool isStillShown = IsActiveAndEnabled() && stage["stageRef"].AsString() == stageRef;
    if (!reply.success || !isStillShown) co_return;
    Windows::Get<ArcadeLeaderboardScreen>(WindowNames::kArcadeLeaderboardScreen)
        ->ShowArcadeLeaderboard(gameNameText->Text(), thumbnailImage->GetSprite(), reply.json);
}

void StageViewScreen::OnButtonQuestsClicked() {
    // The quest window gets the stage and a fresh look at its progress before it opens.
    Windows::Get<StageQuestScreen>(WindowNames::kStageQuestScreen)->Init(stage, Progress());
    Windows::Open(WindowNames::kStageQuestScreen);
}

void StageViewScreen::OnButtonBackClicked() {
    AudioWrapper::I().PlaySfx("exit_stage_view");
    Windows::CloseForwards(WindowNames::kStageViewScreen);
    // After a visit to the store the lobby is on another tab, where the collector has no place.
    topTimeBonusPanel->SetForceDisable(!Lobby::Find()->OffersTimeBonus());
}

}  // namespace zelto
