/*
 * Drives the one game environment from loading to the score window. `InitK` builds it and has to
 * come first, since running, pausing and stopping all go through it. `LoadProject` passes the
 * game's data to the saved state manager, whose answer arrives in `OnProjectWasLoaded`. From then
 * on `isRunned` tells whether `Play` starts a run or resumes one, and `ShowScores` clears it at
 * the game's end and picks the window by play type.
 */
#include "app/competitions/play/PlayManager.h"

#include "app/common/CurrentRun.h"
#include "app/competitions/play/ArcadeScoreScreen.h"
#include "app/competitions/play/ArcadeTournamentScoreScreen.h"
#include "app/competitions/play/GameScoreScreen.h"
#include "app/competitions/play/PrePlayScreen.h"
#include "app/competitions/play/ScoreHandOff.h"
#include "app/rewards/TopBar.h"
#include "app/services/reporting/AppsFlyerWrapper.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "engine/core/PlayScene.h"
#include "engine/core/WEnvironmentManager.h"
#include "engine/core/WSavedStateManager.h"
#include "engine/core/system/WSystemBehavior.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/Trace.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Image.h"
#include "server/UserData.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

/// The global numbers in which an arcade game counts what was picked up.
constexpr const char* kCommon = "NbrOfCommon";
constexpr const char* kRare = "NbrOfRare";
constexpr const char* kEpic = "NbrOfEpic";
constexpr const char* kLegendary = "NbrOfLegendary";

/// Of a frame, for copying pictures to the drawing context. The first of a kind can take a fifth of a second, most
/// take a few milliseconds.
constexpr double kPreparingSecondsPerFrame = 0.012;

/// `screen` is where the player started it.
void ReportPracticeRun(const std::string& screen, const std::string& gameName) {
    const UserData& user = UserData::I();
    MixpanelWrapper::I().OnPracticeGame(user.UserID(), gameName, user.PlatformSignIn(), screen,
                                        NameOf(CurrentRun::TileType()));
    AppsFlyerWrapper::I().OnPracticeGame(user.UserID(), gameName);
}

// Covers only the run that `Play` starts. `Replay` reports further practice runs itself, and
// `GameScoreScreen` reports further official ones. Arcade runs match no branch and report nothing
// here.
void ReportFirstRun() {
    const UserData& user = UserData::I();
    if (CurrentRun::Is(PlayTypes::Practice)) {
        ReportPracticeRun("main_screen", CurrentRun::GameName());
    } else if (CurrentRun::Is(PlayTypes::Official)) {
        CurrentRun::ReportOfficialRun();
        AppsFlyerWrapper::I().OnTournamentGame(user.UserID(), CurrentRun::GameName());
    } else if (CurrentRun::Is(PlayTypes::PastGame)) {
        MixpanelWrapper::I().OnJust4FunGame(user.UserID(), CurrentRun::GameName(), user.PlatformSignIn());
        AppsFlyerWrapper::I().OnPlayJust4FunGame(user.UserID(), CurrentRun::GameName());
    }
}

}  // namespace

void PlayManager::InitK() {
    environment = BuildPlayScene();
    environment->scoreHandedOver.Subscribe(this, &ScoreHandOff::CallLeaderboardSending);
}

void PlayManager::LoadProject(const ZeltoBuilder::ApiDataWexor& wexor, bool forceProd) {
    // Sets the flag and reads its old value in one step: a call during a load is dropped, along
    // with the game it was given.
    if (std::exchange(isLoading, true)) return;
    Log::Write(LogLevel::Info, wexor.data);
    DeserializeJSON(wexor.data, forceProd);
}

void PlayManager::AbandonLoad() {
    if (!isLoading) return;
    Log::Error("The game cannot be loaded: an asset came without its content");
    WSavedStateManager::GetInstance()->AbandonLoad();
    // Ends the load as a failed one, which clears `isLoading`; without that, `LoadProject` would
    // turn down every later game.
    OnProjectWasLoaded(false);
}

bool PlayManager::IsLoadLost() const {
    return isLoading && WSavedStateManager::GetInstance()->HasLostAsset();
}

void PlayManager::DeserializeJSON(const std::string& jsonStr, bool forceProd) {
    const auto onLoaded = [this](bool success) { OnProjectWasLoaded(success); };
    // The load may end after this object is gone, and the callback holds a bare `this`, hence
    // `WhileAlive`.
    WSavedStateManager::GetInstance()->LoadWexor(jsonStr, forceProd, WhileAlive(this, onLoaded));
}

void PlayManager::OnProjectWasLoaded(bool success) {
    isLoading = false;
    isLoaded = success;
}

// Spreads the copying of the game's pictures over several frames. The textures are gathered before
// the first wait, so no pointer to a renderer or an image is held across frames. Inactive objects
// count too, as they may appear during the run.
Task<> PlayManager::PrepareDrawing() {
    std::vector<TexturePtr> pictures;
    Node& game = environment->RootObject();
    for (const SpriteRenderer* renderer : game.GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        if (renderer->GetSprite()) pictures.push_back(renderer->GetSprite()->GetTexture());
    }
    for (const Image* image : game.GetComponentsInChildren<Image>(Search::IncludeInactive)) {
        if (image->GetSprite()) pictures.push_back(image->GetSprite()->GetTexture());
    }
    const Clock& clock = Service<Clock>();
    for (const TexturePtr& picture : pictures) {
        // The time is looked at only after `Prepare` returns true. At 5 ms into the frame the loop
        // takes the next picture; at 13 ms, past the 12 ms allowed, it waits for the next frame. A
        // single slow picture can still overrun its frame, as the check comes after it.
        if (!Renderer::I().Prepare(picture) || clock.Seconds() - Time::RealNow() < kPreparingSecondsPerFrame) continue;
        co_await NextFrame();
    }
}

void PlayManager::ShowPlayScreen(bool success) {
    PrePlayScreen::Current().SetInteractablePlayButton(true, success);
}

void PlayManager::Play() {
    // Kept for `Replay`, which takes the game's name for its report from here.
    lastWexor = CurrentRun::Game();
    isPlayed = true;
    ApplyGameMute();
    // Resuming returns before `ReportFirstRun`, so a run that is paused and continued is reported
    // once.
    if (isRunned) return Resume();
    Run();
    ReportFirstRun();
}

void PlayManager::Replay() {
    // `Pause` and `Exit` both leave the environment paused, and a replay can follow either.
    environment->UnpauseScene();
    environment->Stop();
    ApplyGameMute();
    Run();
    if (CurrentRun::Is(PlayTypes::Practice) && lastWexor) ReportPracticeRun("score_screen", lastWexor->header.name);
}

void PlayManager::Run() {
    // Asked for before the game runs; `ShowArcadeScores` reads these four counts at the end.
    if (CurrentRun::Is(PlayTypes::Arcade))
        environment->Watched().ListenToParameters({kCommon, kRare, kEpic, kLegendary});
    // Set before the environment runs, so that if the game ended within that call, the false from
    // `ShowScores` would stand.
    isRunned = true;
    environment->Run();
}

// Leaves `isRunned` set, which is how the next `Play` knows to resume. `Resume` undoes the three
// steps, giving the game its own orientation back.
void PlayManager::Pause() {
    environment->Display().ResizeCanvas(true);
    environment->PauseScene();
    TurnUpright();
}

void PlayManager::Resume() {
    environment->UnpauseScene();
    environment->Display().SetBackgroundOrientation(environment->SystemBehavior().Orientation(), true);
    environment->Display().ResizeCanvas(false);
}

// Leaves the environment stopped and still paused; `Replay` and `ResetGame` lift the pause.
void PlayManager::Exit() {
    environment->PauseScene();
    environment->Stop();
    TurnUpright();
}

void PlayManager::ResetGame() {
    // With both flags cleared, the next `Play` starts a new run and reports it as a first one.
    isPlayed = isRunned = false;
    environment->Stop();
    environment->UnpauseScene();
    TurnUpright();
}

void PlayManager::TurnUpright() {
    environment->Display().SetBackgroundOrientation("Portrait", true);
}

void PlayManager::ApplyGameMute() {
    // Read at each `Play` and `Replay`, so a setting changed in between takes effect when the game
    // goes on.
    environment->SetGameMute(UserData::I().GetGamesMute());
}

void PlayManager::ShowScores(float value) {
    // For the trace, the end of a game starts a change as a press would.
    Service<Trace>().Mark(Trace::Step::Press, "the game's end");
    // The run is over, so the next `Play` must start a new one instead of resuming.
    isRunned = false;
    TurnUpright();
    if (CurrentRun::Is(PlayTypes::Arcade)) {
        ShowArcadeScores(value);
    } else if (CurrentRun::IsOnArcadeTrack()) {
        // The arcade track is asked for before the plain play types, so a run on it never ends in
        // `GameScoreScreen`. Here and below `Init` goes before `Open`, because the window needs
        // the score once it is enabled.
        Windows::Get<ArcadeTournamentScoreScreen>(WindowNames::kArcadeTournamentScoreScreen)->Init(value);
        Windows::Open(WindowNames::kArcadeTournamentScoreScreen);
    } else if (CurrentRun::Is(PlayTypes::Official) || CurrentRun::Is(PlayTypes::Practice) ||
               CurrentRun::Is(PlayTypes::PastGame)) {
        Windows::Get<GameScoreScreen>(WindowNames::kGameScoreScreen)->Init(value);
        Windows::Open(WindowNames::kGameScoreScreen);
    } else {
        Log::Error("Wrong TransitionManager.I.CurrentPlayType");
    }
}

void PlayManager::ShowArcadeScores(float value) {
    const auto count = [this](const char* name) { return environment->Watched().GetValueOfParameter(name); };
    const auto window = Windows::Get<ArcadeScoreScreen>(WindowNames::kArcadeScoreScreen);
    TopBar::ShowAbove(window->GetNode());  // Already now, with the balances from before the run's rewards.
    // The window is not opened here but by the callback, when `Init` calls it.
    window->Init(value, count(kCommon), count(kRare), count(kEpic), count(kLegendary),
                 [] { Windows::Open(WindowNames::kArcadeScoreScreen); });
}

}  // namespace zelto
