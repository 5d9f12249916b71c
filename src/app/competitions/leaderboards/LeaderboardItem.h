#pragma once

#include "app/competitions/leaderboards/BoardRow.h"
#include "app/competitions/leaderboards/LeaderboardScores.h"

namespace zelto {
class Image;
}

namespace zelto::ZeltoBuilder {

/// A row of a competition's board or of the month's, and the user's own row in the footer.
class LeaderboardItem final : public BoardRow {
public:
    static void Describe(Fields<LeaderboardItem>& layout);

    /// Shows the result, without a prize.
    void Init(int place, float score, ScoreType type);
    /// Shows the prize of that place in the competition `url`, if it has one. For `ScoreType::Prize` it is the score.
    void InitPrize(int place, float score, ScoreType type, const std::string& url);
    /// Says whom the row's buttons act on.
    void SetUser(std::string href, std::string id);
    /// Marks another player as followed, or offers to follow them.
    void SetFollowStatus(bool itsme, bool isFollow);
    void SetRank(std::string rank) { userRank = std::move(rank); }
    /// Looks up the player's badge rank, for the profile panel.
    Task<> LoadRank();

    void OnAvatar_Clicked();
    void OnFollowButton_Clicked();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowPrize(float dollars, Color color);
    void OnFollowStatusChanged(bool success, const std::string& href);
    void ShowFollowStatus();

    Ref<Image> prizeField;
    Ref<Label> prizeTextMesh;
    /// The footer has neither.
    Ref<Node> followingText, followButton;
    bool isFooterItem = false;

    std::string userHref;
    std::string userID;
    std::string userRank;
    /// A second tap while it runs would store a second follow.
    Task<> following;
};

}  // namespace zelto::ZeltoBuilder
