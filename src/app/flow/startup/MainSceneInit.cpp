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

/// What the player is told once in a run of the device's storage: one message at a time, each once the one before has
/// gone.
struct StorageNotice final : Tracked {
    bool toldForeign = false;
    bool toldDamaged = false;
    bool toldNotSaved = false;
    bool toldLost = false;
    bool toldUnread = false;
    Task<> telling;
};

/// Each of these shows its message if it has one to tell, and answers the message's key, or nothing.

/// What the start set aside of the player's files because another user put them there, or could have.
const char* TellOfForeignFiles() {
    const FileTrouble& trouble = Service<FileTrouble>();
    bool& told = Service<StorageNotice>().toldForeign;
    if (told || (!trouble.wasOpen && trouble.foreign.empty())) return nullptr;
    told = true;
    return "dsc_files_not_ours";
}

/// What the start set aside of the player's files because they were damaged.
const char* TellOfDamagedFiles() {
    bool& told = Service<StorageNotice>().toldDamaged;
    if (told || Service<FileTrouble>().damaged.empty()) return nullptr;
    told = true;
    return "dsc_files_damaged";
}

/// What the start set aside unread, as far too large to be a file of the app's: nothing of it was taken.
const char* TellOfUnreadFiles() {
    bool& told = Service<StorageNotice>().toldUnread;
    if (told || Service<FileTrouble>().unread.empty()) return nullptr;
    told = true;
    return "dsc_files_unread";
}

/// A damaged preferences file was set aside at the start, and the sign-in that it held with it: the player learns why
/// they have to sign in again, and that nothing paid was lost, as paid actions and entries are kept apart from it.
const char* TellIfSettingsWereLost() {
    bool& told = Service<StorageNotice>().toldLost;
    if (told || !Service<Preferences>().WasSetAside()) return nullptr;
    told = true;
    return "dsc_settings_lost";
}

const char* TellIfSettingsAreNotSaved() {
    bool& told = Service<StorageNotice>().toldNotSaved;
    if (told || Service<Preferences>().CanSave()) return nullptr;
    told = true;
    return "dsc_settings_not_saved";
}

Task<> TellOfStorage(StorageNotice&) {
    for (const auto tell : {&TellOfForeignFiles, &TellOfDamagedFiles, &TellOfUnreadFiles, &TellIfSettingsWereLost,
                            &TellIfSettingsAreNotSaved}) {
        const char* key = tell();
        if (!key) continue;
        const std::string message = key;
        MessagePanel::ShowFailure(message);
        co_await Until([message] {
            return !Windows::IsOpen(WindowNames::kMessagePanel) && MessagePanel::Pending().message != message;
        });
    }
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
    StorageNotice& notice = Service<StorageNotice>();
    if (!notice.telling.IsRunning()) notice.telling = TellOfStorage(notice);
}

}  // namespace zelto
