/*
 * Shows the message about a rejected code, with a sound when the panel is enabled and a button
 * that closes it.
 */
#include "app/lobby/codes/UnknowCodePanel.h"

#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/widgets/Label.h"
#include "ui/windows/Windows.h"

namespace zelto {

void UnknowCodePanel::Describe(Fields<UnknowCodePanel>& layout) {
    layout.Required("messageText", &UnknowCodePanel::messageText);
    layout.Required("gameNameText", &UnknowCodePanel::gameNameText);
    layout.Handler("OnButtonOKClick", &UnknowCodePanel::OnButtonOKClick);
}

// To be called before the window opens, since OnEnable only plays the sound and leaves both texts
// as they are.
void UnknowCodePanel::Init(std::string_view name) {
    messageText->SetText(Localization::GetString("dsc_private_game_1"));
    gameNameText->SetText(name);
}

void UnknowCodePanel::OnEnable() {
    AudioWrapper::I().PlaySfx("error");
}

void UnknowCodePanel::OnButtonOKClick() {
    AudioWrapper::I().PlaySfx("tap");
    Windows::Close(WindowNames::kUnknowCodePanel);
}

}  // namespace zelto
