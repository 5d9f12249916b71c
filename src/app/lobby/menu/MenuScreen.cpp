/*
 * Wires the side menu's buttons to their actions. Those that need nothing from the screen are free
 * functions: one template serves the buttons that swap the menu for another window, another those
 * that open an address. The sound button only writes the setting in UserData; SoundsSwitch, which
 * subscribes to that setting, does the display.
 */
#include "app/lobby/menu/MenuScreen.h"

#include "app/common/catalogue/CompetitonWexors.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/device/AddressOpener.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

namespace ApiConsts = ZeltoBuilder::ApiConsts;

// The window name is a template argument, so each instantiation is a plain function without
// captures that can be given to Handler by name.
template <const char* kWindow>
void LeaveFor() {
    Windows::Close(WindowNames::kMenuScreen);
    Windows::Open(kWindow);
}

// Takes the function and not its result, so the address is worked out at the tap and not when the
// layout is described.
template <std::string (*Address)()>
void Visit() {
    Service<AddressOpener>().Open(Address());
}

// The close control leads to the profile, whatever was open before the menu.
void BackToProfile() {
    AudioWrapper::I().PlaySfx("menu-sound");
    LeaveFor<WindowNames::kProfileScreen>();
}

void EnterCode() {
    Windows::OpenModal(WindowNames::kEnterCodePanel);
}

// The header is read at the tap, so the request concerns the wexor that is current then.
void ClearLeaderboard() {
    ZeltoBuilder::ApiRequest::ResetLeaderboard(CompetitonWexors::CurrentWexor().header).Send();
}

}  // namespace

void MenuScreen::Describe(Fields<MenuScreen>& layout) {
    layout.Required("copyrightText", &MenuScreen::copyrightText);
    layout.Handler("OnButtonSoundsSwitchClicked", &MenuScreen::OnButtonSoundsSwitchClicked);
    layout.Handler("OnButtonCloseClicked", BackToProfile);
    layout.Handler("OnButtonEnterCodeClicked", EnterCode);
    layout.Handler("OnButtonHowItWorksClicked", LeaveFor<WindowNames::kHowItWorksScreen>);
    layout.Handler("OnButtonMyWinningsClicked", LeaveFor<WindowNames::kMyWinningsScreen>);
    layout.Handler("OnButtonEditClicked", LeaveFor<WindowNames::kSettingsScreen>);
    layout.Handler("OnButtonPrivacyRulesClicked", LeaveFor<WindowNames::kRulesScreen>);
    layout.Handler("OnButtonTermOfServiceClicked", Visit<ApiConsts::TermsOfServiceUrl>);
    layout.Handler("OnButtonContactSupportClicked", Visit<ApiConsts::SupportMailUrl>);
    layout.Handler("OnButtonClearLeaderboardClicked", ClearLeaderboard);
}

void MenuScreen::OnEnable() {
    copyrightText->SetText(Format(Localization::GetString("lbl_copyright"), ApiConsts::ApiVersionString()));
}

// Static, so that SoundsSwitch can use this wording without a MenuScreen.
std::string MenuScreen::SoundsSwitchText(bool muted) {
    return Localization::GetString("lbl_sounds_switcher") + " " + Localization::GetString(muted ? "lbl_off" : "lbl_on");
}

void MenuScreen::OnButtonSoundsSwitchClicked() {
    UserData::I().SetSoundsMute(!UserData::I().GetSoundsMute());
}

}  // namespace zelto
