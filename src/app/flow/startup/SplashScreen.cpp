/*
 * Starts notifications, the app-start report and the sound setting, then holds the logo for half a
 * second while the first requests and the next scenes' layouts get under way. `GoNext` then starts
 * the backend client and loads the loader scene. The developer buttons can change the endpoints
 * and the backend first, and two of them go on at once through the same `GoNext`.
 */
#include "app/flow/startup/SplashScreen.h"

#include "app/flow/App.h"
#include "app/flow/TransitionManager.h"
#include "app/flow/startup/StartLoader.h"
#include "app/flow/startup/TimeElapsedManager.h"
#include "app/services/AdsManager.h"
#include "app/services/LocalNotificationManager.h"
#include "app/services/reporting/PixelsFBWrapper.h"
#include "content/sound/AudioManager.h"
#include "foundation/IOSNativeSettings.h"
#include "platform/core/Trace.h"
#include "server/UserData.h"
#include "server/backend/BackendClient.h"
#include "server/backend/GamesparksManager.h"
#include "server/rest/ApiConsts.h"

namespace zelto {
namespace {

constexpr float kLogoSeconds = 0.5f;

void ChooseEndpoints(const std::string& environment, bool newEndpoint) {
    // Any name but "production" selects the endpoints that are not production.
    ZeltoBuilder::ApiConsts::SetIsProduction(environment == "production");
    ZeltoBuilder::ApiConsts::SetIsNewEndpoint(newEndpoint);
}

}  // namespace

void SplashScreen::Describe(Fields<SplashScreen>& layout) {
    layout.Required("topBar", &SplashScreen::topBar);
    layout.Required("buttons", &SplashScreen::buttons);
    layout.Handler("OnEnvironmentClicked", &SplashScreen::OnEnvironmentClicked);
    layout.Handler("OnNewEndpointClicked", &SplashScreen::OnNewEndpointClicked);
    layout.Handler("OnClearDataClicked", &SplashScreen::OnClearDataClicked);
    layout.Handler("OnTestModeChanged", &SplashScreen::OnTestModeChanged);
    layout.Handler("OnTestAdvertisementClicked", &SplashScreen::OnTestAdvertisementClicked);
    layout.Handler("OnSystemSettingsClicked", &SplashScreen::OnSystemSettingsClicked);
}

void SplashScreen::OnCreate() {
    // Hides the developer controls before `Start` runs; nothing in this class shows them again.
    topBar->SetActive(false);
    buttons->SetActive(false);
}

void SplashScreen::Start() {
    LocalNotificationManager::I().DoInit();
    PixelsFBWrapper::I().OnAppStart();
    // Applies the mute setting stored with the user's data before the logo is shown.
    Competition::Audio::AudioManager::I().SetMute(UserData::I().GetSoundsMute());
    ShowLogo();
}

Routine SplashScreen::ShowLogo() {
    StartLoader::AskAhead();  // While the logo shows.
    // Not awaited, so the layouts are read during the logo's wait and do not lengthen it.
    ReadNextLayouts();
    Service<Trace>().Mark(Trace::Step::WaitBegun, "splash");
    // Counted in real time, so a change in the speed of game time would not alter the wait.
    co_await RealSeconds(kLogoSeconds);
    Service<Trace>().Mark(Trace::Step::WaitEnded, "splash");
    GoNext();
}

Routine SplashScreen::ReadNextLayouts() {
    co_await NextFrame();  // Once the logo has been drawn.
    // The loader comes first, as it is the next scene to open.
    for (const char* scene : {TransitionManager::START_LOADER_SCENE_NAME, TransitionManager::MAIN_SCENE_NAME}) {
        PrepareScene(scene);
    }
}

void SplashScreen::GoNext() {
    TimeElapsedManager::I().RestartWatcher("SplashScreen_GoNext");
    // The client is told here which backend to use, so `previewBackend` has to be set before
    // `GoNext`.
    Service<BackendClient>().Start(previewBackend);
    TransitionManager::I().LoadStartLoaderScreen();
}

void SplashScreen::OnEnvironmentClicked(const std::string& environment) {
    ChooseEndpoints(environment, false);
    // Read back after the choice: "staging" makes `IsProduction` false and so turns the preview
    // backend on, and "production" turns it off.
    previewBackend = !ZeltoBuilder::ApiConsts::IsProduction();
    GoNext();
}

void SplashScreen::OnNewEndpointClicked(const std::string& environment) {
    ChooseEndpoints(environment, true);
    GoNext();
}

void SplashScreen::OnClearDataClicked() {
    // Stays on this scene; unlike the endpoint buttons, it does not go on to the loader.
    UserData::I().ClearAllData();
}

void SplashScreen::OnTestModeChanged(bool on) {
    GamesparksManager::I().testMode = on;
}

void SplashScreen::OnTestAdvertisementClicked() {
    // The ad network is otherwise set up by `MainSceneInit`, which has not run yet on a first
    // start, so it is done here before an ad is asked for.
    AdsManager::I().InitAdsNetwork();
    AdsManager::I().ShowFullScreenAd();
}

void SplashScreen::OnSystemSettingsClicked() {
    IOSNativeSettings::OpenIOSNativeSettings();
}

}  // namespace zelto
