/*
 * Runs the window shown before a game and during a pause, from the load's spinner to the press
 * that starts, resumes, replays or leaves the run. PlaySceneManager opens it and loads the game. A
 * first press of play then obtains the entry for the play type, closes the window and starts the
 * game. While the entry is awaited, entryOwner links that press to the exit button, which can
 * abandon it. Pressing a button that closes the window disables the buttons, and OnEnable restores
 * them at the next opening.
 */
#include "app/competitions/play/PrePlayScreen.h"

#include "app/competitions/play/CurrentRun.h"
#include "app/competitions/play/RunEntry.h"
#include "app/flow/PlayManager.h"
#include "app/flow/PlaySceneManager.h"
#include "app/lobby/TopBar.h"
#include "app/lobby/tiles/NameTags.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Services.h"
#include "platform/core/Trace.h"
#include "platform/layout/Fields.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "server/UserData.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr float kStageFreezeSeconds = 0.6f;
/// Longer than the two taps of a double tap.
constexpr double kReplayHoldSeconds = 0.6;

// The two official types share one window. Practice and any type not listed here fall to the
// practice window.
const char* WindowOf(PlayTypes type) {
    switch (type) {
        case PlayTypes::Official:
        case PlayTypes::ArcadeTournament_Official: return WindowNames::kPlayOfficialScreen;
        case PlayTypes::PastGame: return WindowNames::kPlayPastGameScreen;
        case PlayTypes::Arcade: return WindowNames::kPlayArcadeGameScreen;
        default: return WindowNames::kPlayPracticeScreen;
    }
}

}  // namespace

void PrePlayScreen::Describe(Fields<PrePlayScreen>& layout) {
    layout.Required("nameText", &PrePlayScreen::nameText);
    layout.Required("instructionsText", &PrePlayScreen::instructionsText);
    layout.Required("playButton", &PrePlayScreen::playButton);
    layout.Optional("replayButton", &PrePlayScreen::replayButton);
    layout.Required("exitButton", &PrePlayScreen::exitButton);
    layout.Required("spinner", &PrePlayScreen::spinner);
    layout.Optional("spinnerText", &PrePlayScreen::spinnerText);
    layout.Required("loadAgainText", &PrePlayScreen::loadAgainText);
    layout.Required("loadAgainButton", &PrePlayScreen::loadAgainButton);
    layout.Required("soundToggle", &PrePlayScreen::soundToggle);
    layout.Optional("playSound", &PrePlayScreen::playSound);
    layout.Required("exitSound", &PrePlayScreen::exitSound);
    layout.Optional("confirmsExit", &PrePlayScreen::confirmsExit);
    layout.Optional("showsTopBar", &PrePlayScreen::showsTopBar);
    layout.Handler("OnButtonPlayClicked", &PrePlayScreen::OnButtonPlayClicked);
    layout.Handler("OnButtonReplayClicked", &PrePlayScreen::OnButtonReplayClicked);
    layout.Handler("OnButtonExitClicked", &PrePlayScreen::OnButtonExitClicked);
    layout.Handler("OnButtonLoadAgainClicked", &PrePlayScreen::OnButtonLoadAgainClicked);
    layout.Handler("OnToggleSoundClicked", &PrePlayScreen::OnToggleSoundClicked);
}

PrePlayScreen& PrePlayScreen::Current() {
    return *Windows::Get<PrePlayScreen>(WindowOf(CurrentRun::PlayType()));
}

// The name comes from the window component on the same node, which lets one class serve several
// windows.
void PrePlayScreen::Open(std::function<void()> onOpened) const {
    Windows::Open(GetComponent<QXL_BaseWindow>()->NameWindow(), std::move(onOpened));
}

bool PrePlayScreen::HasOpened() const {
    return GetComponent<QXL_BaseWindow>()->State() == QXL_WindowStates::Open;
}

// Undoes what OnEnable set up: the buttons go dead before the closing begins, so a second tap
// cannot act, and the top bar is hidden where this window showed it.
void PrePlayScreen::Close() {
    SetButtonsInteractable(false);
    if (showsTopBar) TopBar::HideForRun();
    Windows::Close(GetComponent<QXL_BaseWindow>()->NameWindow(),
                   [] { Service<Trace>().Mark(Trace::Step::TakesInput, "the game"); });
}

void PrePlayScreen::OnCreate() {
    GetComponent<QXL_BaseWindow>()->reopened.Subscribe(this, &PrePlayScreen::OnEnable);
}

void PrePlayScreen::OnEnable() {
    soundToggle->SetIsOn(!UserData::I().GetGamesMute());
    SetButtonsInteractable(true);
    if (showsTopBar) TopBar::ShowAbove(GetNode());
}

void PrePlayScreen::SetWexor(const ZeltoBuilder::ApiDataWexor& wexor) {
    nameText->SetText(NameTags::DisplayName(wexor.header.name));
    instructionsText->SetText(wexor.header.instructions);
}

// The text is put back to "loading" because ShowWaiting may have left it speaking of the server.
// With true and true the play button shows, with false and true the spinner, and without success
// only the offer to load again, whatever the value.
void PrePlayScreen::SetInteractablePlayButton(bool value, bool success) {
    if (value) Service<Trace>().Mark(Trace::Step::TakesInput, success ? "play button" : "load-again button");
    if (spinnerText) spinnerText->SetText(Localization::GetString("lbl_loading"));
    spinner->SetActive(success && !value);
    playButton->SetActive(success && value);
    loadAgainText->SetActive(!success);
    loadAgainButton->SetActive(!success);
}

void PrePlayScreen::SetActivePlayButton(bool value) {
    playButton->SetActive(value);
}

void PrePlayScreen::SetActiveReplayButton(bool value) {
    if (replayButton) replayButton->SetActive(value);
}

// Real seconds are used so that the hold ends even while game time stands still.
Routine PrePlayScreen::HoldReplayButton() {
    if (!replayButton) co_return;
    replayButton->SetInteractable(false);
    co_await RealSeconds(kReplayHoldSeconds);
    replayButton->SetInteractable(true);
}

void PrePlayScreen::SetButtonsInteractable(bool value) {
    // The replay button is optional in the layout, hence the null check.
    for (const Ref<Button>& button : {playButton, replayButton, exitButton}) {
        if (button) button->SetInteractable(value);
    }
}

Task<> PrePlayScreen::OnButtonPlayClicked() {
    if (!playSound.empty()) AudioWrapper::I().PlaySfx(playSound);
    SetButtonsInteractable(false);

    // A run already under way is being resumed from a pause, so it skips the entry and is not
    // charged again.
    if (!PlayManager::I().IsRunned()) {
        // Kept in a member rather than a local, so that OnButtonExitClicked can reach it while
        // this coroutine is suspended.
        entryOwner = std::make_unique<RunEntry::Owner>();
        const bool isEntered = co_await Enter(*entryOwner);
        entryOwner.reset();
        // This also disables the exit button. After a failed entry the next line enables all the
        // buttons again; after a success they stay disabled while the window closes.
        ShowWaiting(false);
        if (!isEntered) co_return SetButtonsInteractable(true);
    }
    Close();
    PlayManager::I().Play();
}

// Only the official types and arcade stages ask the server. The rest answer true at once, without
// showing the wait.
Task<bool> PrePlayScreen::Enter(RunEntry::Owner& owner) {
    switch (CurrentRun::PlayType()) {
        case PlayTypes::Official:
            ShowWaiting(true);
            co_return co_await RunEntry::EnterCompetition(owner,
                                                          UserData::I().HasUserScores(CurrentRun::Game().header.url));
        case PlayTypes::ArcadeTournament_Official:
            ShowWaiting(true);
            co_return co_await RunEntry::EnterTournament(owner);
        case PlayTypes::Arcade:
            // Not awaited, so the freeze runs alongside the request. If the entry takes 0.2
            // seconds, about 0.4 of the freeze remain for the closing window; if it takes a full
            // second, the freeze is already over.
            FreezeGameTime();
            ShowWaiting(true);
            co_return co_await RunEntry::EnterStage(owner);
        default: co_return true;
    }
}

void PrePlayScreen::ShowWaiting(bool isWaiting) {
    if (spinnerText && isWaiting) spinnerText->SetText(Localization::GetString("lbl_waiting_server"));
    spinner->SetActive(isWaiting);
    exitButton->SetInteractable(isWaiting);
}

Task<> PrePlayScreen::FreezeGameTime() {
    Time::SetScale(0);
    // The wait has to count real time, since game time has just been stopped and a wait on it
    // would not end.
    co_await RealSeconds(kStageFreezeSeconds);
    Time::SetScale(1);
}

void PrePlayScreen::OnButtonReplayClicked() {
    Close();
    PlayManager::I().Replay();
}

// An owner exists only while an entry is being made, and it is told of the leaving before it is
// destroyed. The confirmation appears only if the layout asks for it and the game has been played;
// otherwise the scene is left directly.
void PrePlayScreen::OnButtonExitClicked() {
    AudioWrapper::I().PlaySfx(exitSound);
    if (entryOwner) entryOwner->WalkAway();
    entryOwner.reset();
    Close();
    if (confirmsExit && PlayManager::I().IsPlayed()) {
        Windows::Open(WindowNames::kExitPlayConfirmationScreen);
    } else {
        PlaySceneManager::I().TransitFromGame();
    }
}

void PrePlayScreen::OnButtonLoadAgainClicked() {
    // Swaps the offer to load again for the spinner first, so the button cannot be pressed twice
    // for one load.
    SetInteractablePlayButton(false, true);
    PlaySceneManager::I().WaitForGame();
}

// The toggle shows sound on, the opposite of the stored mute: a muted player's press stores false
// and turns the toggle on. It is set from the stored value, as in OnEnable, so the two agree.
void PrePlayScreen::OnToggleSoundClicked() {
    UserData& user = UserData::I();
    user.SetGamesMute(!user.GetGamesMute());
    soundToggle->SetIsOn(!user.GetGamesMute());
}

}  // namespace zelto
