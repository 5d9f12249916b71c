/*
 * Wires the account tab's buttons, most of which open a window or an address, and refreshes the
 * tab at each enabling. The shared name label and buttons come from `ProfileView`, whose layout
 * and enabling step are both called from here. The lobby can learn that the tab is ready through
 * `Inited` or through the callback given to `Init`.
 */
#include "app/accounts/profile/ProfileTab.h"

#include "app/accounts/messages/MessageScreen.h"
#include "app/common/Invitations.h"
#include "app/common/Lobby.h"
#include "app/rewards/bonuses/TopTimeBonusPanel.h"
#include "app/services/info/HowItWorksVideo.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "platform/device/AddressOpener.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/backend/GamesparksManager.h"
#include "server/rest/ApiConsts.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

namespace ApiConsts = ZeltoBuilder::ApiConsts;

void OnButtonChangeFrameClicked() {
    QXL_WindowManager::I().OpenWindow({}, {}, WindowNames::kChangeFramePanel, true, false);
}

void OnFindFriendsClicked() {
    // When this returns true the press ends here, with no sound, no window and no report.
    if (Lobby::AskToVerify()) return;
    AudioWrapper::I().PlaySfx("share");
    Windows::OpenModal(WindowNames::kPlayersScreen);
    MixpanelWrapper::I().OnFriendsScreenOpen(UserData::I().UserID(), UserData::I().PlatformSignIn(), "Lobby");
}

}  // namespace

void ProfileTab::Describe(Fields<ProfileTab>& layout) {
    layout.Include<ProfileView>();
    layout.Required("topTimeBonusPanel", &ProfileTab::topTimeBonusPanel);
    layout.Required("testPanelButton", &ProfileTab::testPanelButton);
    layout.Handler("OnButtonChatClicked", MessageScreen::Show);
    layout.Handler("OnButtonChangeFrameClicked", OnButtonChangeFrameClicked);
    layout.Handler("OnFindFriendsClicked", OnFindFriendsClicked);
    // The unary plus turns a lambda without captures into a plain function pointer, the same kind
    // of argument as the named functions above.
    layout.Handler(
        "OnButtonProfileClicked", +[] { Windows::Open(WindowNames::kProfileScreen); });
    layout.Handler(
        "OnShareClicked", +[] { Invitations::ShareReferral("SideMenu"); });
    layout.Handler(
        "OnEnterRefferalcodeClicked", +[] { Windows::OpenModal(WindowNames::kEnterRefferalCodePanel); });
    // One button serves both ways: it writes back the opposite of the stored mute flag.
    layout.Handler(
        "OnAppSoundsClicked", +[] { UserData::I().SetSoundsMute(!UserData::I().GetSoundsMute()); });
    layout.Handler(
        "OnHowItWorksClicked", +[] { HowItWorksVideo::Show(false); });
    layout.Handler(
        "OnContactSupportClicked", +[] { Service<AddressOpener>().Open(ApiConsts::SupportMailUrl()); });
    layout.Handler(
        "OnTermsOfServiceClicked", +[] { Service<AddressOpener>().Open(ApiConsts::TermsOfServiceUrl()); });
    layout.Handler(
        "OnPrivacyPolicyRulesClicked", +[] { Windows::Open(WindowNames::kRulesScreen); });
    layout.Handler(
        "OnTestPanelClicked", +[] { Windows::Open(WindowNames::kTestGamesparksPanel); });
}

// There is nothing to wait for, so the callback runs before this returns. An empty callback is
// allowed.
void ProfileTab::Init(OnInited onInited) {
    inited = true;
    if (onInited) onInited(*this);
}

void ProfileTab::OnEnable() {
    // The override replaces the base method, so without this call the name would stay unset and
    // the settings would not be listened to.
    ProfileView::OnEnable();
    // Enabling counts as initialising too, so `Inited` holds even if the tab was shown before
    // `Init` was called.
    inited = true;
    const UserData& user = UserData::I();
    testPanelButton->SetActive(GamesparksManager::I().testMode);
    topTimeBonusPanel->SetForceDisable(!TopTimeBonusPanel::IsUnlocked());
    // This is checked at every enabling, so the messages open again for as long as some are
    // counted as new.
    if (user.NewMessages() > 0) MessageScreen::Show();
}

}  // namespace zelto
