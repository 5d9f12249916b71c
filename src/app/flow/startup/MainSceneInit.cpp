#include "app/flow/startup/MainSceneInit.h"

#include "app/accounts/avatars/ImagePickerScreen.h"
#include "app/accounts/signin/LoginScreen.h"
#include "app/common/AlternativeLoginManager.h"
#include "app/services/AdsManager.h"
#include "app/services/info/HowItWorksVideo.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/TimeElapsedManager.h"
#include "platform/core/FileTrouble.h"
#include "platform/core/Preferences.h"
#include "platform/scene/Task.h"
#include "platform/scene/Time.h"
#include "platform/scene/Wait.h"
#include "server/UserData.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr int kFrameRate = 60;

/// Whether the player has been told in this run that the settings cannot be saved.
struct StorageNotice final : Tracked {
    bool told = false;
    Task<> waiting;  ///< For the message before it to go.
};

void TellIfSettingsAreNotSaved() {
    bool& told = Service<StorageNotice>().told;
    if (told || Service<Preferences>().CanSave()) return;
    told = true;
    MessagePanel::ShowFailure("dsc_settings_not_saved");
}

Task<> TellOnceItHasGone(StorageNotice&) {
    co_await Until([] { return !Windows::IsOpen(WindowNames::kMessagePanel); });
    TellIfSettingsAreNotSaved();
}

/// Says once what the start set aside of the player's files, and then whether the settings can be saved.
void TellOfFileTrouble() {
    FileTrouble& trouble = Service<FileTrouble>();
    const bool isForeign = trouble.wasOpen || !trouble.foreign.empty();
    if (trouble.isTold || (!isForeign && trouble.damaged.empty())) return TellIfSettingsAreNotSaved();
    trouble.isTold = true;
    MessagePanel::ShowFailure(isForeign ? "dsc_files_not_ours" : "dsc_files_damaged");
    StorageNotice& notice = Service<StorageNotice>();
    notice.waiting = TellOnceItHasGone(notice);
}

void WelcomeNewPlayer() {
    MixpanelWrapper::I().OnboardingStart();
    UserData::I().firstLaunch = false;
    UserData::I().Save();
    HowItWorksVideo::Show(true, [] { LoginScreen::OfActiveFlow().Show(); });
}

}  // namespace

void MainSceneInit::OnCreate() {
    MixpanelWrapper::I().ReportLoadingTimes(TimeElapsedManager::I().ReadAllAndStop());
    Time::SetTargetFrameRate(kFrameRate);
    AdsManager::I().InitAdsNetwork();
}

void MainSceneInit::Start() {
    ImagePickerScreen::AnswerPicker();
    if (UserData::I().firstLaunch) {
        WelcomeNewPlayer();
    } else if (UserData::I().IsLogin() || AlternativeLoginManager::I().IsAnUnverifiedUser()) {
        Windows::Open(WindowNames::kLobbyScreen);
    } else {
        LoginScreen::OfActiveFlow().Show();
    }
    TellOfFileTrouble();
}

}  // namespace zelto
