#include "app/lobby/codes/PrivateGameElement.h"

#include "app/common/TransitionManager.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"

namespace zelto {

void PrivateGameElement::Describe(Fields<PrivateGameElement>& layout) {
    layout.Required("hostName", &PrivateGameElement::hostName);
    layout.Handler("OnButtonExitClick", &PrivateGameElement::OnButtonExitClick);
}

void PrivateGameElement::SwitchTo(const std::string& code) {
    // Entering a game and leaving it both land where its competitions are, or the public ones.
    TransitionManager::I().forceTurnOnFeedTab = true;
    UserData::I().SetCustomEnvironment(code);
    UserData::I().SaveCustomEnvironment();
    TransitionManager::I().LoadStartLoaderScreen();
}

void PrivateGameElement::OnEnable() {
    hostName->SetText(UserData::I().CustomEnvironment());
}

}  // namespace zelto
