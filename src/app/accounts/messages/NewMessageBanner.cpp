/*
 * Shows or hides the banner by the unread count in the user data, and lets the player open the
 * messages or dismiss them. Both the count's event and the force flag lead to the same update.
 */
#include "app/accounts/messages/NewMessageBanner.h"

#include "app/accounts/messages/MessageScreen.h"
#include "app/common/Lobby.h"
#include "server/UserData.h"

namespace zelto {
namespace {

void OpenMessages() {
    // The tab is changed before the window opens; without a lobby the messages open all the same.
    if (const auto lobby = Lobby::Find()) lobby->OnClickTab(Lobby::kProfileTab);
    MessageScreen::Show();
}

}  // namespace

void NewMessageBanner::Describe(Fields<NewMessageBanner>& layout) {
    layout.Required("content", &NewMessageBanner::content);
    layout.Handler("Open", OpenMessages);
    // Closing clears the unread count itself, so the banner stays away until new messages are
    // counted.
    layout.Handler(
        "Close", +[] { UserData::I().SetNewMessages(0); });
}

void NewMessageBanner::SetForceDisable(bool value) {
    forceDisable = value;
    UpdateBanner();
}

void NewMessageBanner::OnCreate() {
    UserData::I().onNewMessagesCountChanged.Subscribe(this, [this](int) { UpdateBanner(); });
}

void NewMessageBanner::UpdateBanner() {
    content->SetActive(UserData::I().NewMessages() > 0 && !forceDisable);
}

}  // namespace zelto
