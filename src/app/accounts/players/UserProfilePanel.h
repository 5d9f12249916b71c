#pragma once

#include <string>

#include "platform/layout/Fields.h"

namespace zelto {

class AvatarDisc;
class Image;
class Label;
class RectTransform;

/// A pop-over with a player's picture, games and winnings, from which the user follows or unfollows them.
class UserProfilePanel final : public Component {
public:
    static constexpr float SELF_USER_PANEL_HEIGHT = 770;
    static constexpr float OTHER_USER_PANEL_HEIGHT = 1152;

    static void Describe(Fields<UserProfilePanel>& layout);

    /// Says whom to show. The caller then opens the window, which loads the rest.
    void Init(std::string href, std::string id, std::string name, std::string imageUrl, std::string rank);

    void OnButtonCloseClicked();
    void OnButtonFollowClicked();
    void OnButtonUnfollowClicked();

private:
    void OnEnable() override;

    Task<> LoadRecord();
    Task<> LoadHistory();
    Task<> LoadAvatar();
    void ShowRank(const std::string& rank);
    void ShowFollowStatus();
    void AwaitFollowStatus();
    void OnFollowStatusChanged(bool success);

    Ref<RectTransform> panel;
    Ref<Label> nameText, gamesPlayedText, winningsText;
    /// The name in "You follow ...", which has a label of its own so that it cannot carry markup.
    Ref<Label> youFollowText;
    Ref<AvatarDisc> avatar;
    Ref<Image> rankBadge;
    Ref<Node> avatarSpinner, spinnerPanel;
    std::vector<Ref<Node>> followElements, unfollowElements;

    std::string userHref, userId, userName, avatarUrl, userRank;
    /// Each opening ends those of the one before.
    Task<> recordLoad, historyLoad, avatarLoad;
};

}  // namespace zelto
