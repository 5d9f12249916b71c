#include "app/flow/startup/MainSceneInit.h"

#include "app/accounts/avatars/ImagePickerScreen.h"
#include "app/accounts/signin/LoginScreen.h"
#include "app/common/AlternativeLoginManager.h"
#include "app/services/AdsManager.h"
#include "app/services/info/HowItWorksVideo.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/TimeElapsedManager.h"
#include "platform/core/Preferences.h"
#include "platform/scene/Time.h"
#include "server/UserData.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr int kFrameRate = 60;

/// Whether the player has been told in this run that the settings cannot be saved, or were lost.
struct StorageNotice {
    bool told = false;
    bool toldLost = false;
};

/// A damaged preferences file was set aside at the start, and the sign-in that it held with it: the player learns why
/// they have to sign in again, and that nothing paid was lost, as paid actions and entries are kept apart from it.
void TellIfSettingsWereLost() {
    bool& told = Service<StorageNotice>().toldLost;
    if (told || !Service<Preferences>().WasSetAside()) return;
    told = true;
    MessagePanel::ShowFailure("dsc_settings_lost");
}

void TellIfSettingsAreNotSaved() {
    bool& told = Service<StorageNotice>().told;
    if (told || Service<Preferences>().CanSave()) return;
    told = true;
    MessagePanel::ShowFailure("dsc_settings_not_saved");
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
    TellIfSettingsAreNotSaved();
    TellIfSettingsWereLost();
}

}  // namespace zelto
