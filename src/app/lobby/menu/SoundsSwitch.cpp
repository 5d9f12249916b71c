/*
 * Keeps a label and a pair of icons in step with the mute setting in UserData, by a subscription
 * for changes and a fresh read when enabled.
 */
#include "app/lobby/menu/SoundsSwitch.h"

#include "app/lobby/menu/MenuScreen.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"

namespace zelto {

void SoundsSwitch::Describe(Fields<SoundsSwitch>& layout) {
    layout.Required("switchText", &SoundsSwitch::switchText);
    layout.Required("iconOn", &SoundsSwitch::iconOn);
    layout.Required("iconOff", &SoundsSwitch::iconOff);
}

void SoundsSwitch::OnCreate() {
    UserData::I().onMuteAudioChanged.Subscribe(this, &SoundsSwitch::UpdateSoundsSwitchText);
}

void SoundsSwitch::OnEnable() {
    // Reads the stored value, so the display is right before any change has been signalled.
    UpdateSoundsSwitchText(UserData::I().GetSoundsMute());
}

void SoundsSwitch::UpdateSoundsSwitchText(bool muted) {
    switchText->SetText(MenuScreen::SoundsSwitchText(muted));
    iconOn->SetActive(!muted);
    iconOff->SetActive(muted);
}

}  // namespace zelto
