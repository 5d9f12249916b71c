#pragma once

#include <functional>
#include <string>

#include "platform/layout/Fields.h"

namespace zelto {

class AvatarDisc;
class Image;
class Label;
struct AddressBookEntry;
struct WexorUser;

/// A row of the players screen: a player to follow, or a contact to invite.
class PlayersScreenItem final : public Component {
public:
    static void Describe(Fields<PlayersScreenItem>& layout);

    void InitFromZeltoUser(const WexorUser& user);
    void InitFromContact(const AddressBookEntry& contact);

    /// A player's first name is their handle, and they have no last name.
    const std::string& FirstName() const { return firstName; }
    const std::string& LastName() const { return lastName; }
    /// Whether the first or the last name starts with `filter`, in any case.
    bool Matches(const std::string& filter) const;

    void OnActionClicked();
    /// Shows a player's profile.
    void OnRowClicked();

private:
    void SetButtonActionForFollower(bool isFollowed);
    void ToggleFollow(bool isFollowed);

    Ref<Label> nameLabel, actionButtonText;
    Ref<AvatarDisc> avatar;
    Ref<Image> actionButton;
    Color followColor, unfollowColor;

    std::string firstName, lastName, userHref, imageUrl;
    std::function<void()> btnAction;
};

}  // namespace zelto
