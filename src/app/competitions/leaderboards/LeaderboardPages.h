#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/competitions/leaderboards/LeaderboardScores.h"
#include "platform/core/Event.h"
#include "platform/layout/Fields.h"
#include "platform/layout/Template.h"
#include "server/rest/HTTPAsyncResponse.h"

namespace zelto {

class BoardList;
class LeaderboardContainerItem;
namespace ZeltoBuilder {
class LeaderboardItem;
}

/// The cards of the leaderboard screen, and the building of their rows from replies.
///
/// A card belongs to its competition's url rather than to a page number, since the catalogue may change under it.
class LeaderboardPages final : public Component {
public:
    using Header = ZeltoBuilder::ApiDataWexorHeader;
    using Rows = std::vector<ZeltoBuilder::LeaderboardItem*>;

    /// What stands for a url on the page of the 30-day earnings.
    static constexpr const char* kMonth = "";

    static void Describe(Fields<LeaderboardPages>& layout);

    /// Shows that card alone, on its first tab.
    void SetActiveContainer(const std::string& url);

    /// The list of all players. A reply without scores leaves the rows as they are.
    void Init(const Header& header, const std::string& jsString);
    /// The list of followed players: their places among each other, and their prizes among all.
    void InitFollowers(const Header& header, const std::string& jsString);
    /// From a reply of users ordered by their earnings.
    void InitMonth(const std::string& jsString);

    // The rows made so far, shown or not, in the list of all players or with `followers` in that of the followed.

    /// Null when the player has none on that page.
    ZeltoBuilder::LeaderboardItem* GetItem(const std::string& url, const std::string& userHref, bool followers) const;
    /// A player's, on all pages.
    Rows GetItems(const std::string& userHref, bool followers) const;
    /// A page's.
    Rows GetLeaderboardItems(const std::string& url, bool followers) const;

    Event<> followedTabSelected;

private:
    struct Entry {
        std::string href, id, name;
        float value = 0;
        int prizePlace = 0;
    };
    using Entries = std::vector<Entry>;

    static Entries EntriesOf(const LeaderboardScores::Scores& list, const LeaderboardScores::Scores& allPlayers);

    LeaderboardContainerItem& GetContainer(const std::string& url);
    /// Null while the page has no card.
    const BoardList* FindList(const std::string& url, bool followers) const;
    void ShowRows(BoardList& list, const Entries& entries, ZeltoBuilder::ScoreType type, const std::string& url);
    /// Gives the players' rows, on all pages, their pictures, badge ranks and present names.
    void OnLeaderboardDataReceived(const HTTPReply& reply);

    Template containerTemplate;
    std::map<std::string, Ref<LeaderboardContainerItem>> containers;
};

}  // namespace zelto
