/*
 * Fills a row from a player or from a contact, and answers taps on it. Both Init methods leave the
 * button's work in btnAction, so OnActionClicked need not know which kind of row it serves. A
 * player's row replaces that action whenever its follow status changes, and its userHref is what
 * lets a tap open the profile.
 */
#include "app/accounts/players/PlayersScreenItem.h"

#include "app/accounts/avatars/AvatarDisc.h"
#include "app/accounts/players/FollowUserController.h"
#include "app/accounts/players/UserProfilePanel.h"
#include "app/accounts/players/WexorUsersStorage.h"
#include "app/common/Invitations.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Strings.h"
#include "platform/device/AddressBook.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr std::size_t kAvatarLetters = 2;

/// Empty unless the name begins with a letter or a digit.
std::string InitialOf(const std::string& name) {
    // The test for an empty name comes first, since front() needs at least one code point. "Ann"
    // gives "A", while "(Ann)" gives nothing.
    const bool hasInitial = !name.empty() && Strings::IsLetterOrDigit(Strings::ToCodePoints(name).front());
    return hasInitial ? Strings::Substring(name, 0, 1) : "";
}

std::string LettersOf(const std::string& handle) {
    // A handle with fewer than two characters is returned as it is. "alice" gives "AL".
    if (Strings::Length(handle) < kAvatarLetters) return handle;
    return Strings::ToUpper(Strings::Substring(handle, 0, kAvatarLetters));
}

}  // namespace

void PlayersScreenItem::Describe(Fields<PlayersScreenItem>& layout) {
    layout.Required("nameLabel", &PlayersScreenItem::nameLabel);
    layout.Required("avatar", &PlayersScreenItem::avatar);
    layout.Required("actionButton", &PlayersScreenItem::actionButton);
    layout.Required("actionButtonText", &PlayersScreenItem::actionButtonText);
    layout.Required("followColor", &PlayersScreenItem::followColor);
    layout.Required("unfollowColor", &PlayersScreenItem::unfollowColor);
    layout.Handler("OnActionClicked", &PlayersScreenItem::OnActionClicked);
    layout.Handler("OnRowClicked", &PlayersScreenItem::OnRowClicked);
}

void PlayersScreenItem::InitFromZeltoUser(const WexorUser& user) {
    firstName = user.handle;
    userHref = user.userHref;
    nameLabel->SetText(user.handle);
    avatar->SetName(user.handle, LettersOf(user.handle));
    avatar->SetAvatar(user.imageUrl);
    imageUrl = user.imageUrl;

    FollowUserController& follows = FollowUserController::I();
    SetButtonActionForFollower(follows.UserIsFollow(userHref));
    // The row hears of every player's follow changes, so it compares the href with its own. A
    // failed request leaves the button as it was.
    follows.onFollowStatusChanged.Resubscribe(this, [this](bool success, const std::string& href, bool followed) {
        if (success && href == userHref) SetButtonActionForFollower(followed);
    });
}

void PlayersScreenItem::InitFromContact(const AddressBookEntry& contact) {
    firstName = contact.firstName;
    lastName = contact.lastName;
    nameLabel->SetText(firstName + " " + lastName);
    // "Ann Lee" gets the letters "AL", and a contact without a last name just "A".
    avatar->SetName(nameLabel->Text(), InitialOf(firstName) + InitialOf(lastName));
    actionButtonText->SetText(Localization::GetString("btn_invite"));
    // The action keeps its own copy of the number, because `contact` belongs to the caller and
    // need not outlive this call.
    btnAction = [numbers = contact.phoneNumber] { Invitations::InviteContact(numbers); };
}

// An empty filter matches every row. For "Ann Lee", "le" matches through the last name, but "nn"
// does not, as only beginnings count.
bool PlayersScreenItem::Matches(const std::string& filter) const {
    const std::string start = Strings::ToLower(filter);
    return Strings::ToLower(firstName).starts_with(start) || Strings::ToLower(lastName).starts_with(start);
}

void PlayersScreenItem::OnActionClicked() {
    // A row that has not been filled has no action, and calling an empty std::function throws.
    if (btnAction) btnAction();
}

void PlayersScreenItem::OnRowClicked() {
    if (userHref.empty()) return;  // A contact has no profile to show.
    const auto panel = Windows::Get<UserProfilePanel>(WindowNames::kUserProfilePanel);
    if (!panel) return;
    AudioWrapper::I().PlaySfx("tap");
    // Init precedes OpenModal because the panel reads these values when it is enabled. The id is
    // the href without its prefix, so "/users/42" gives "42". The rank is left empty for the panel
    // to work out.
    panel->Init(userHref, Strings::Replace(userHref, "/users/", ""), firstName, imageUrl, "");
    Windows::OpenModal(WindowNames::kUserProfilePanel);
}

void PlayersScreenItem::SetButtonActionForFollower(bool isFollowed) {
    actionButton->SetColor(isFollowed ? unfollowColor : followColor);
    actionButtonText->SetText(Localization::GetString(isFollowed ? "btn_unfollow" : "btn_follow"));
    // The action remembers the status that the button shows, so a tap asks for the opposite one.
    btnAction = [this, isFollowed] { ToggleFollow(isFollowed); };
}

// This only sends the request. The button changes later, when onFollowStatusChanged reports
// success.
void PlayersScreenItem::ToggleFollow(bool isFollowed) {
    if (isFollowed) {
        FollowUserController::I().UnfollowUser(userHref);
        MixpanelWrapper::I().OnUnfollow(UserData::I().UserID(), firstName, "Contacts");
    } else {
        FollowUserController::I().FollowUser(userHref);
        MixpanelWrapper::I().OnFollow(UserData::I().UserID(), firstName, "Contacts");
    }
}

}  // namespace zelto
