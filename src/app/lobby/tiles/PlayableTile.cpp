/*
 * Gives playable tiles their buttons and their ways into a run. The answer of `CanCompete` goes to
 * `SetInteractableComptitionPlayButton`, and this is worked out afresh when the tile is enabled,
 * when the kept entries change and when the countdown ends. `StartFreeRun` goes straight to the
 * play scene, while an official run passes through `RequestOfficialRun` and then a confirmation
 * window. `ended` turns true at the timeout and is not set back.
 */
#include "app/lobby/tiles/PlayableTile.h"

#include "app/accounts/signin/LoginScreen.h"
#include "app/common/TransitionManager.h"
#include "app/common/tiles/LobbyTileForm.h"
#include "app/common/tiles/NameTags.h"
#include "app/lobby/LobbyScreen.h"
#include "app/paid/EntryRoads.h"
#include "content/sound/AudioWrapper.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr float kPracticeVolume = 0.85f;
constexpr float kMusicFadeSeconds = 0.1f;

void Show(const Ref<Button>& button, bool shown) {
    if (button) button->SetActive(shown);
}

}  // namespace

void PlayableTile::Describe(Fields<PlayableTile>& layout) {
    layout.Include<LobbyTile>();
    layout.Required("gameNameText", &PlayableTile::gameNameText);
    layout.Optional("competitionPlayButton", &PlayableTile::competitionPlayButton);
    layout.Optional("practicePlayButton", &PlayableTile::practicePlayButton);
    layout.Optional("moreCurrencyButton", &PlayableTile::moreCurrencyButton);
    layout.Optional("refreshButton", &PlayableTile::refreshButton);
    layout.Optional("WexorType", &PlayableTile::wexorType);
}

void PlayableTile::OnEnable() {
    CheckCompetitionPlayButtonsStatus();
    // The callback holds a bare `this`, so `OnDisable` has to end the following.
    EntryRoads::FollowKept(this, [this] { CheckCompetitionPlayButtonsStatus(); });
}

void PlayableTile::OnDisable() {
    EntryRoads::StopFollowingKept(this);
}

void PlayableTile::SetTimeout() {
    ended = true;
    CheckCompetitionPlayButtonsStatus();
}

// While the game runs, practice is offered together with either compete or more currency,
// depending on `value`. After the end `value` no longer matters and refresh alone shows.
void PlayableTile::SetInteractableComptitionPlayButton(bool value) {
    Show(competitionPlayButton, !ended && value);
    Show(moreCurrencyButton, !ended && !value);
    Show(practicePlayButton, !ended);
    Show(refreshButton, ended);
}

ZeltoBuilder::ApiDataWexor PlayableTile::GameToPlay() const {
    // Renaming a copy leaves the tile's own record, which the tab's list shares, as it was.
    ZeltoBuilder::ApiDataWexor game = *Wexor();
    game.header.SetName(NameTags::DisplayName(game.header.name));
    return game;
}

void PlayableTile::HandOverGame() const {
    TransitionManager::I().SetWexor(GameToPlay());
}

void PlayableTile::StartFreeRun(PlayTypes playType) {
    UserData::I().lastGameCover = Form().Cover();
    AudioWrapper::I().PlaySfx("new-practice", kPracticeVolume);
    AudioWrapper::I().StopOtherMusic("", kMusicFadeSeconds);
    // Virtual, so a tournament hands over its document here instead. Game, kind and play type must
    // all be set before the scene is loaded.
    HandOverGame();
    TransitionManager::I().SetWexorType(wexorType);
    TransitionManager::I().SetPlayType(playType);
    Scene::Load(TransitionManager::kPlaySceneName);
}

void PlayableTile::RequestOfficialRun(std::function<void(bool)> proceed) {
    if (LobbyScreen::AskToVerify()) return;
    AudioWrapper::I().PlaySfx("oficial");
    UserData::I().lastGameCover = Form().Cover();
    if (UserData::I().IsLogin()) return proceed(false);

    const auto login = Windows::Get<LoginScreen>(WindowNames::kLogInScreen);
    // `proceed` is copied into the callback, which outlives this call, and `WhileAlive` ties it to
    // the life of the tile. A confirmed window alone is not enough: the player must also be signed
    // in.
    login->onConfirm = WhileAlive(this, [proceed](bool confirmed) {
        if (confirmed && UserData::I().IsLogin()) proceed(true);
    });
    login->ShowOnlyConfirm();
}

void PlayableTile::OpenConfirmation(std::string_view window) {
    AudioWrapper::I().StopOtherMusic("", kMusicFadeSeconds);
    Windows::Close(WindowNames::kMainScreen);
    Windows::Open(window);
}

void PlayableTile::VisitStore(int homeTab) {
    const Ref<LobbyScreen> lobby = LobbyScreen::Find();
    // The lobby reference is captured by value, because the closure is kept for when the player
    // leaves the store.
    lobby->VisitStore([lobby, homeTab] { lobby->OnClickTab(homeTab, false); });
}

}  // namespace zelto
