#include "app/competitions/play/PlaySceneManager.h"

#include "app/common/CurrentRun.h"
#include "app/common/LobbyConfiguration.h"
#include "app/common/TransitionManager.h"
#include "app/common/catalogue/CompetitonWexors.h"
#include "app/competitions/play/GameFetchCover.h"
#include "app/competitions/play/PlayManager.h"
#include "app/competitions/play/PrePlayScreen.h"
#include "app/rewards/ranks/BadgesManager.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/store/StoreTab.h"
#include "content/AssetsManager.h"
#include "foundation/ObjectCopier.h"
#include "platform/core/Format.h"
#include "platform/core/Services.h"
#include "platform/core/Trace.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/layout/Fields.h"
#include "platform/physics/ColliderRaycaster.h"
#include "platform/scene/Time.h"
#include "server/UserData.h"
#include "server/backend/GamesparksManager.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using namespace ZeltoBuilder;

/// From the pre-play window's opening to its offer to play, however soon the game is ready.
constexpr float kLoadDelay = 1;
constexpr float kControlObjectsDelay = 0.1f;
/// Of the REST API, filled with the game's id.
constexpr const char* kGamePath = "/wexors/{0}";

/// Of the chosen stage or tournament.
std::string ChosenGameId() {
    const TransitionManager& choice = TransitionManager::I();
    const Json& record = CurrentRun::Is(PlayTypes::Arcade) ? choice.CurrentStage() : choice.CurrentTournamnet();
    const std::string id = record["wexorID"].AsString();
    return id.empty() ? record["wexorId"].AsString() : id;
}

RestRequest ChosenGameFetch() {
    return ApiRequest::WexorData(Format(kGamePath, ChosenGameId()), true);
}

}  // namespace

void PlaySceneManager::Describe(Fields<PlaySceneManager>& layout) {
    layout.Optional("controlObjects", &PlaySceneManager::controlObjects);
    layout.Required("storeScreen", &PlaySceneManager::storeScreen);
    layout.Required("fetchCover", &PlaySceneManager::fetchCover);
    layout.Handler("CloseStore", &PlaySceneManager::CloseStore);
}

void PlaySceneManager::OnAttach() {
    // Asked while the rest of the scene is built, so that the answer is in hand sooner; the fetch takes it.
    if (CurrentRun::IsOnArcadeTrack()) ChosenGameFetch().SendAhead();
}

void PlaySceneManager::Start() {
    SetCopyWexorsForStore();
    storeScreen->Init({});
    BadgesManager::I().ClearAssets();
    AssetsManager::I().SetGameMode(true);
    // For what behaviours ask for themselves. The preload goes to production for tournaments too.
    AssetsManager::I().SetForceProduction(CurrentRun::Is(PlayTypes::Arcade));
    PlayManager::I().InitK();
    TransitToGame();
}

void PlaySceneManager::OnEnable() {
    GamesparksManager::I().onPurchaseSuccess.Subscribe(this, [](const GSDataResponse& reply) {
        GamesparksManager::I().TryUpdateUserInfosFromResponse(reply.json, reply.order);
    });
}

void PlaySceneManager::OnDisable() {
    if (auto* backend = GamesparksManager::IfInited()) backend->onPurchaseSuccess.Unsubscribe(this);
}

void PlaySceneManager::DoDestroy() {
    Unregister();
    // Here rather than in `TransitFromGame`, since the loader and links leave the scene without it.
    Time::SetScale(1);
    Screen::I().SetOrientation(ScreenOrientation::Portrait);
    AssetsManager::I().SetGameMode(false);
    AssetsManager::I().SetForceProduction(false);
}

Task<> PlaySceneManager::TransitToGame() {
    if (!CurrentRun::IsOnArcadeTrack()) {
        currentWexor = TransitionManager::I().CurrentWexor();
    } else if (!co_await FetchGame()) {
        co_return;
    }
    if (!currentWexor) co_return fetchCover->ShowFailure();
    SetActiveCameras(true);
    SetActiveRaycasters(true);
    SetActiveControlObjects(true);
    PrePlayScreen& window = PrePlayScreen::Current();
    window.SetWexor(*currentWexor);
    window.SetActiveReplayButton(false);
    window.Open(WhileAlive(this, [this] { fetchCover->Hide(); }));
    WaitForGame();
}

Task<bool> PlaySceneManager::FetchGame() {
    fetchCover->ShowWaiting();
    const HTTPReply reply = co_await ChosenGameFetch().SendAsync();
    auto game = Succeeded(reply) ? ApiDataWexor::Create(reply->DataAsText()) : std::nullopt;
    if (!game || game->data.empty()) {
        fetchCover->ShowFailure();
        co_return false;
    }
    currentWexor = std::move(game);
    co_return true;
}

void PlaySceneManager::LoadGame(ApiDataWexor wexor) {
    if (!PlayManager::I().IsLoaded()) SetCurrentWexor(std::move(wexor));
    WaitForGame();
}

Routine PlaySceneManager::WaitForGame() {
    PlayManager& playManager = PlayManager::I();
    if (!currentWexor || playManager.IsLoaded()) co_return playManager.ShowPlayScreen(currentWexor.has_value());
    PrePlayScreen& window = PrePlayScreen::Current();
    Trace& trace = Service<Trace>();
    trace.Mark(Trace::Step::WaitBegun, "pre-play");
    const double secondEnds = Time::ExactNow() + kLoadDelay;  // Whole, however late in its frame it begins.

    // The game is loaded and its pictures are made ready during the second, so that neither its end nor the press
    // of play waits for them; but only once the window has opened, so as not to hold up its animation.
    co_await Until([&] { return window.HasOpened() || Time::Now() >= secondEnds; });
    playManager.LoadProject(*currentWexor, CurrentRun::IsOnArcadeTrack());
    // An asset that came without its content fails the load. The player hears so when its request has given up,
    // within one time-out, rather than after the loader's own wait for the others.
    co_await Until([&] { return !playManager.IsLoading() || playManager.IsLoadLost(); });
    if (playManager.IsLoading()) playManager.AbandonLoad();
    if (playManager.IsLoaded()) co_await playManager.PrepareDrawing();
    if (Time::Now() < secondEnds) co_await Seconds(secondEnds - Time::Now());
    trace.Mark(Trace::Step::WaitEnded, "pre-play");
    playManager.ShowPlayScreen(playManager.IsLoaded());
}

void PlaySceneManager::TransitFromGame() {
    // The lobby's first steps on the way back.
    UserData::I().SendReloadAhead();
    if (UserData::I().IsUserLoggedIn()) LobbyConfiguration::SendAhead();
    QXL_WindowManager::I().CloseAllWindow();
    PlayManager::I().ResetGame();
    SetActiveRaycasters(false);
    IESetActiveControlObjects(false);
    Scene::Load(TransitionManager::MAIN_SCENE_NAME);
}

void PlaySceneManager::OnAppFocus(bool focused) {
    if (!focused || !PlayManager::I().IsRunned() || CurrentRun::Is(PlayTypes::Arcade) || gameStopped) return;
    gameStopped = true;
    // An official run has spent its entry by now, which the player should not have to guess.
    const bool spent = CurrentRun::Is(PlayTypes::Official) || CurrentRun::Is(PlayTypes::ArcadeTournament_Official);
    TransitionManager::I().runEndNotice = spent ? "dsc_run_left_official" : "dsc_run_left";
    TransitFromGame();
    TransitionManager::I().LoadMainScreen();  // The competition may have ended meanwhile.
    const UserData& user = UserData::I();
    MixpanelWrapper::I().OnGameStopped(user.UserID(), CurrentRun::Game().header.url, user.PlatformSignIn());
}

void PlaySceneManager::SetActiveCameras(bool value) {
    for (auto* camera : Scene::FindComponents<Camera>()) camera->SetEnabled(value);
}

void PlaySceneManager::SetActiveRaycasters(bool value) {
    for (auto* raycaster : Scene::FindComponents<ColliderRaycaster>()) raycaster->SetEnabled(value);
}

void PlaySceneManager::SetActiveControlObjects(bool value) {
    for (const auto& node : controlObjects) node->SetActive(value);
}

Routine PlaySceneManager::IESetActiveControlObjects(bool value) {
    co_await Seconds(kControlObjectsDelay);
    SetActiveControlObjects(value);
}

void PlaySceneManager::SetCopyWexorsForStore() {
    storeScreen->SetWexors(ObjectCopier::Clone(CompetitonWexors::I().StoreWexors()));
}

void PlaySceneManager::CloseStore() {
    Windows::CloseForwards(WindowNames::kStoreScreen);
}

}  // namespace zelto
