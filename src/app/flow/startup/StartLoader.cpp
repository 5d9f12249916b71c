#include "app/flow/startup/StartLoader.h"

#include "app/accounts/frames/UserFramesManager.h"
#include "app/accounts/players/FollowUserController.h"
#include "app/common/LobbyConfiguration.h"
#include "app/common/TransitionManager.h"
#include "app/common/catalogue/CompetitonWexors.h"
#include "app/common/tiles/LobbyTileForm.h"
#include "app/paid/PaidRoads.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/TimeElapsedManager.h"
#include "app/services/theme/ThemeColorController.h"
#include "content/loading/AssetsLoader.h"
#include "content/loading/LocalAssetCache.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/scene/Time.h"
#include "server/ClientVersion.h"
#include "server/ConnectionProxy.h"
#include "server/CurrencyManager.h"
#include "server/UserData.h"
#include "server/backend/GamesparksManager.h"
#include "server/rest/ApiConsts.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using namespace ZeltoBuilder;

constexpr float kLoadSeconds = 30;
constexpr double kCacheHours = 72;
constexpr float kProbeSeconds = 2;
constexpr int kProbeFailures = 1;
/// Passes in a row in which the stored user could not be signed in, after which the token is let go.
constexpr int kFailedSignInPasses = 3;
constexpr const char* kFailedSignInsKey = "failedSignInPasses";

constexpr const char* kLoaderWatch = "StartLoader_Start";
constexpr const char* kFeedWatch = "StartLoader_LoadCurrentWexor";
constexpr const char* kStoreWatch = "StartLoader_LoadStoreWexors";
constexpr const char* kPlayersWatch = "StartLoader_LoadPlayersScreenWexors";
constexpr const char* kLeaderboardsWatch = "StartLoader_LoadLeaderboardsWexor";

void ClearCache() {
    ZeltoBuilder::LocalAssetCache::RemoveDrafts();  // What a process killed in a write left, at every start.
    constexpr const char* kStampKey = "lastClearCacheTimestamp";
    Preferences& preferences = Service<Preferences>();
    const auto last = DateTime::Parse(preferences.GetString(kStampKey));
    if (last && (DateTime::Now() - *last).TotalHours() <= kCacheHours) return;
    Contain([] { AssetsLoader::I().ClearAssetCache(); });
    preferences.SetString(kStampKey, DateTime::Now().ToString());
}

void Restart() {
    TransitionManager::I().LoadStartLoaderScreen();
}

void ShowLoadingError() {
    MessagePanel::ShowFailure("dsc_unable_load_project", Restart);
}

void ShowOffline() {
    MessagePanel::ShowFailure("dsc_no_connection", [] {
        CurrencyManager::Setup();
        Restart();
    });
}

/// Stops the stopwatch of a load that has ended, and logs the outcome.
void ReportLoad(const char* watch, std::string_view what, bool success) {
    TimeElapsedManager::I().StopWatcher(watch);
    Log::Info("{} loaded, status: {}", what, ToText(success));
}

void ReportUser(UserData& user) {
    if (!user.IsUserIDExist()) return;
    MixpanelWrapper::I().OnSetUserId(user.UserID());
    if (const auto days = user.CurrentUser().DaysSinceCreation())
        MixpanelWrapper::I().OnDaysSinceRegistrationChanged(*days);
}

}  // namespace

Task<> StartLoader::AskAhead() {
    const Task<HTTPReply> version = ApiRequest::GetVersion().SendAheadAsync();
    UserData::I().SendLoadAhead();  // Only reads, which an update needed leaves unused.
    const HTTPReply reply = co_await version;
    if (!Succeeded(reply)) co_return;
    const Json newest = reply->DataAsJson()["objects"][0];
    if (!newest.IsObject() || ApiConsts::kBuildNumber < newest["version"].AsInt()) co_return;
    co_await CompetitonWexors::LoadAhead();
}

void StartLoader::OnCreate() {
    UserData::I().DropUnverifiedToken();
    ClearCache();
    CurrencyManager::Setup();
    FollowUserController::I().Init();
    ThemeColorController::I();  // It has to be listening when the missions arrive.
    UserFramesManager::Init();
    UserData::I().LoadCustomEnvironment();
    ConnectionProxy::I().Init(kProbeSeconds, kProbeFailures);
    StartPaidActions();  // It sends the scores and actions of earlier runs once the player has signed in.
}

void StartLoader::Start() {
    TimeElapsedManager::I().RestartWatcher(kLoaderWatch);
    if (!ConnectionProxy::I().Connected()) return ShowOffline();
    CheckVersionAndLoad();
}

Task<> StartLoader::CheckVersionAndLoad() {
    const VersionAnswer answer = co_await LoadAdminAPIVersion();
    // On a first pass the watcher has had no answer yet when the scene starts, so this is where being offline shows;
    // and a reply that never came, or never came whole, is the network's doing whatever the watcher says yet.
    if (answer == VersionAnswer::Missing) co_return ShowOffline();
    if (answer == VersionAnswer::Unusable)
        co_return ConnectionProxy::I().Connected() ? ShowLoadingError() : ShowOffline();
    if (ApiConsts::IsUpdateRequired()) co_return Windows::Open(WindowNames::kForceUpdatePanel);

    UserData::I().onUserAuthenticationStatusChanged.Subscribe(this, &StartLoader::OnUserAuthenticationStatusChanged);
    UserData::I().Load();
    LoadCurrentWexor();
    IEWaitLoadApp();
}

void StartLoader::OnUserAuthenticationStatusChanged(bool signedIn) {
    UserData& user = UserData::I();
    user.onUserAuthenticationStatusChanged.Unsubscribe(this);
    Preferences& preferences = Service<Preferences>();
    if (!signedIn && user.IsLogin()) {
        // With the token still held it was the network or the server that failed, and the lobby could not work. But a
        // player whose sign-in fails pass after pass is let out, to sign in again.
        const int failures = preferences.GetInt(kFailedSignInsKey) + 1;
        if (failures < kFailedSignInPasses) {
            preferences.SetInt(kFailedSignInsKey, failures);
            return ShowLoadingError();
        }
        Log::Warning("The stored user could not be signed in {} times in a row, and is signed out", failures);
        user.ResetUser();
    }
    preferences.DeleteKey(kFailedSignInsKey);
    if (!signedIn) {
        isGamesparksAuthenticated = true;
        return;
    }
    ReportUser(user);
    if (user.CurrentUser().IsSuspended()) return Windows::OpenModal(WindowNames::kSuspendWarningPanel);
    SignInToBackend();
    CompetitonWexors::I().LoadWinnings();
    CompetitonWexors::I().LoadGameHistory();
}

Task<> StartLoader::SignInToBackend() {
    isGamesparksAuthenticated = co_await GamesparksManager::I().SignInStoredUser();
    // The lobby's first refresh of the backend's documents comes down while the catalogue loads.
    if (isGamesparksAuthenticated) LobbyConfiguration::SendAhead();
}

Task<> StartLoader::LoadCurrentWexor() {
    TimeElapsedManager::I().RestartWatcher(kFeedWatch);
    UserData& user = UserData::I();
    if (!user.CustomEnvironment().empty() && !co_await CompetitonWexors::PrivateGameExist(user.CustomEnvironment())) {
        user.SetCustomEnvironment("");
        user.SaveCustomEnvironment();
    }
    user.LoadLeaderboardMonthScores();
    LoadStore();
    LoadPlayersScreen();
    LoadFeedAndLeaderboards();
}

Task<> StartLoader::LoadStore() {
    TimeElapsedManager::I().RestartWatcher(kStoreWatch);
    storesLoaded = co_await CompetitonWexors::I().LoadStoreWexors();
    ReportLoad(kStoreWatch, "Stores", storesLoaded);
    if (!storesLoaded) co_return ShowLoadingError();
    // The store tab's covers come down while the rest loads and the lobby waits.
    LobbyTileForm::PrefetchCovers(CompetitonWexors::I().StoreWexors());
}

Task<> StartLoader::LoadPlayersScreen() {
    TimeElapsedManager::I().RestartWatcher(kPlayersWatch);
    const bool success = co_await CompetitonWexors::I().LoadPlayersScreenWexors();
    ReportLoad(kPlayersWatch, "Players screen", success);
    playersScreenLoaded = true;  // The app does well enough without its banners.
}

Task<> StartLoader::LoadFeedAndLeaderboards() {
    // The leaderboards are taken in only once the feed is in, but their placements come down meanwhile.
    const Task<CatalogueQueries::TabContents> leaderboardTabs = CompetitonWexors::FetchLeaderboardTabs();
    wexorsLoaded = co_await CompetitonWexors::I().LoadCurrentWexors();
    ReportLoad(kFeedWatch, "Projects", wexorsLoaded);
    if (!wexorsLoaded) co_return ShowLoadingError();
    LobbyTileForm::PrefetchCovers(CompetitonWexors::I().CurrentWexors());

    TimeElapsedManager::I().RestartWatcher(kLeaderboardsWatch);
    leaderboardsLoaded = co_await CompetitonWexors::I().LoadLeaderboardsWexor(leaderboardTabs);
    ReportLoad(kLeaderboardsWatch, "Leaderboard", leaderboardsLoaded);
    if (!leaderboardsLoaded) ShowLoadingError();
}

bool StartLoader::IsLoaded() const {
    return wexorsLoaded && storesLoaded && playersScreenLoaded && leaderboardsLoaded && isGamesparksAuthenticated;
}

Routine StartLoader::IEWaitLoadApp() {
    const double deadline = Time::Now() + kLoadSeconds;
    co_await Until([&] { return IsLoaded() || Time::Now() >= deadline; });
    if (Time::Now() >= deadline) co_return Restart();
    TransitionManager::I().LoadMainScreen();
}

}  // namespace zelto
