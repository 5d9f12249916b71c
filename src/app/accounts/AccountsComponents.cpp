/*
 * Enters the account components, from sign-in and profile to messages and players, in the registry
 * that layouts draw on. The work is one function that makes one template call for each class on
 * the registry it is handed, and it keeps no state of its own. A new component that a layout names
 * needs both its header above and its line below.
 */
#include "app/accounts/AccountsComponents.h"

#include "app/accounts/avatars/AvatarBinding.h"
#include "app/accounts/avatars/AvatarDisc.h"
#include "app/accounts/avatars/AvatarUploader.h"
#include "app/accounts/avatars/ForceAvatarUploadPanel.h"
#include "app/accounts/avatars/ImagePickerScreen.h"
#include "app/accounts/avatars/OwnAvatar.h"
#include "app/accounts/frames/ChangeFramePanel.h"
#include "app/accounts/messages/ImageWithUrl.h"
#include "app/accounts/messages/MessageItem.h"
#include "app/accounts/messages/MessageScreen.h"
#include "app/accounts/messages/NewMessageBanner.h"
#include "app/accounts/messages/TextWithUrl.h"
#include "app/accounts/players/ContactsListContainer.h"
#include "app/accounts/players/OtherPlayersListContainer.h"
#include "app/accounts/players/PlayersScreen.h"
#include "app/accounts/players/PlayersScreenItem.h"
#include "app/accounts/players/UserProfilePanel.h"
#include "app/accounts/profile/EnterRefferalCodePanel.h"
#include "app/accounts/profile/GameHistoryList.h"
#include "app/accounts/profile/ProfileScreen.h"
#include "app/accounts/profile/ProfileTab.h"
#include "app/accounts/profile/SettingsScreen.h"
#include "app/accounts/signin/ConfirmDeviceScreen.h"
#include "app/accounts/signin/CreateProfileScreen.h"
#include "app/accounts/signin/GetStartedScreen.h"
#include "app/accounts/signin/LoginErrorPanel.h"
#include "app/accounts/signin/LoginScreen.h"
#include "app/accounts/signin/VerificationPanels.h"
#include "app/accounts/signin/VerifyCodeScreen.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

void RegisterAccountsComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<OwnAvatar>();
    registry.Add<ChangeFramePanel>();
    // Add takes a single type, so registering a panel or list does not cover its rows: this item
    // has its own line, as do GameHistoryItem, MessageItem and PlayersScreenItem.
    registry.Add<ChangeFramePanelItem>();
    registry.Add<ImageWithUrl>();
    registry.Add<MessageItem>();
    registry.Add<MessageScreen>();
    registry.Add<TextWithUrl>();
    registry.Add<EnterRefferalCodePanel>();
    registry.Add<GameHistoryItem>();
    registry.Add<GameHistoryList>();
    registry.Add<ProfileScreen>();
    registry.Add<SettingsScreen>();
    // AvatarDisc has an AvatarBinding among its parts, and a layout may also name either one
    // directly, so both are entered.
    registry.Add<AvatarBinding>();
    registry.Add<AvatarDisc>();
    // This class and some others here, such as AltVerifyCodeScreen and VirtualNumberError, have no
    // header of their own name; they come in with the headers of related classes.
    registry.Add<AltLoginScreen>();
    registry.Add<AltVerifyCodeScreen>();
    registry.Add<AvatarUploader>();
    registry.Add<ConfirmDeviceScreen>();
    registry.Add<CreateProfileScreen>();
    registry.Add<ForceAvatarUploadPanel>();
    registry.Add<GetStartedScreen>();
    registry.Add<ImagePickerScreen>();
    registry.Add<LoginErrorPanel>();
    registry.Add<LoginScreen>();
    registry.Add<SkipVerifyConfirmationPanel>();
    registry.Add<VerifyCodeScreen>();
    registry.Add<VerifyToCompetePanel>();
    registry.Add<VirtualNumberError>();
    registry.Add<NewMessageBanner>();
    registry.Add<ProfileTab>();
    registry.Add<UserProfilePanel>();
    registry.Add<ContactsListContainer>();
    registry.Add<OtherPlayersListContainer>();
    registry.Add<PlayersScreen>();
    registry.Add<PlayersScreenItem>();
}

}  // namespace zelto
