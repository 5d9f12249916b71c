#pragma once

#include <map>
#include <string>

#include "platform/layout/Fields.h"
#include "server/records/ApiDataWexorHeader.h"

namespace zelto {

class Image;
class Label;
class LeaderboardPages;

namespace ZeltoBuilder {
class LeaderboardItem;
}

/// The boards of the running competitions, one to a page, and a last page of those who earned most in 30 days.
///
/// Select a page, then open the window. It shows at once what the catalogue holds, and asks the server again.
class LeaderboardScreen final : public Component {
public:
    static void Describe(Fields<LeaderboardScreen>& layout);

    /// Builds the selected page and asks for its scores, as opening the window does.
    void Init() { ShowPage(); }
    /// True once a page has been built.
    bool Inited() const { return inited; }

    /// The page's place among the catalogue's leaderboard headers. One that is out of range selects the month's.
    int Index() const { return index; }
    void SetIndex(int value);
    bool IsMonth() const { return isMonth; }
    /// False counts only while a competition's page is selected.
    void SetIsMonth(bool value);
    static int MonthIndex();

    void OnButtonNextClicked();
    void OnButtonPrevClicked();
    void OnButtonCloseClick();
    void OnButtonFindMyFriendClicked();
    void ShowLeaderboardHint();

private:
    using Header = ZeltoBuilder::ApiDataWexorHeader;

    void OnEnable() override;
    void OnDisable() override;

    void ShowPage();
    void ShowMonthPage();
    void ShowCompetitionPage();
    void UpdateHeaderImage();
    bool IsShown(const Header& header) const { return header.url == shown.url; }

    /// Builds a page from the catalogue's reply, unless it was built from that very reply before.
    void OnLeaderboardLoaded(const Header& header, bool forceReload);
    Task<> ReloadLeaderboard(Header header);
    Task<> ReloadMonthLeaderboard();
    Task<> LoadTop20Score(Header header);
    Task<> LoadUserScore(Header header);
    void ReloadFollowers();
    Task<> LoadFollowersLeaderboard(Header header);
    void OnFollowedTabSelected();

    Ref<LeaderboardPages> pages;
    Ref<Node> footer;
    Ref<ZeltoBuilder::LeaderboardItem> footerItem;
    Ref<Image> titleImage;
    Ref<Label> titleText, gameTypeText, scoresTop20Text, fetchingScoresText;

    int index = 0;
    bool isMonth = false;
    bool inited = false;
    /// The competition on show. On the month's page it has no url.
    Header shown;
    /// The reply that each page was last built from, by url.
    std::map<std::string, std::string> localLeaderboardsJson;
    Routine fetchingDots, playersCountDots;
    Task<> followersLoad;
};

}  // namespace zelto
