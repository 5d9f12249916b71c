#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/competitions/catalogue/CatalogueQueries.h"
#include "app/competitions/catalogue/PrizeTiers.h"
#include "platform/core/Ref.h"

namespace zelto {

/// The process-wide catalogue: the competitions that run now, their leaderboard data, and the user's scores.
///
/// Every load ends exactly once and answers whether it worked. A request that fails before a tab's headers have come
/// leaves that tab's list as it was. Competitions are named by their url.
class CompetitonWexors : public Tracked {
public:
    enum class TabType { Feed = 0, Store = 1, Leaderboard = 2, PlayersScreen = 4 };
    /// Entry i is the score at the (i + 1) x 10th percentile.
    using Deciles = std::array<int, 9>;

    /// How many scores of a board are asked for.
    static constexpr int kTopScores = 500;
    /// In extra lives.
    static constexpr int kLowestSubmitCost = 2;

    static CompetitonWexors& I();

    // The tabs

    /// The content environment that a tab is read from.
    static std::string EnvironmentOf(TabType tab);

    /// Fails, and forgets the private-game code, when that code has nothing placed.
    Task<bool> LoadCurrentWexors() { return LoadTab(TabType::Feed); }
    Task<bool> LoadStoreWexors() { return LoadTab(TabType::Store); }
    Task<bool> LoadPlayersScreenWexors() { return LoadTab(TabType::PlayersScreen); }
    /// The leaderboard headers, then `LoadLeaderboards`.
    Task<bool> LoadLeaderboardsWexor();
    /// As `LoadLeaderboardsWexor`, with their placements asked for earlier by `FetchLeaderboardTabs`.
    Task<bool> LoadLeaderboardsWexor(Task<CatalogueQueries::TabContents> fetched);
    /// The placements of the leaderboard competitions, which do not depend on the feed: they may be fetched ahead.
    static Task<CatalogueQueries::TabContents> FetchLeaderboardTabs(bool ahead = false);
    /// Runs the start-up's loads of the store, players-screen, feed and leaderboard tabs ahead of it; the feed's only
    /// when no private-game code is stored, which is checked first. The next load of each tab takes what the walk's
    /// requests answered, failures too, waiting for them if need be, as if it had asked then; unless it comes more than
    /// `kAheadSeconds` after the walk's end, when it asks afresh.
    static Task<> LoadAhead();
    static constexpr double kAheadSeconds = 5;

    /// The last step of a tab's load: these fetch the full header and the project of each record of its list.
    Task<bool> LoadProjectsMeta() { return LoadMeta(TabType::Feed); }
    Task<bool> LoadStoreMeta() { return LoadMeta(TabType::Store); }
    Task<bool> LoadPLayersScreenMeta() { return LoadMeta(TabType::PlayersScreen); }

    /// Whether a competition of that private-game code runs now. No list changes.
    static Task<bool> PrivateGameExist(std::string environment);
    static Task<bool> EnvironmentExist(std::string environment) {
        return CatalogueQueries::HasTab(std::move(environment));
    }

    /// In placement order; empty for `Leaderboard`.
    const WexorList& GetWexors(TabType tab) { return wexors[tab]; }
    /// Does nothing for `Leaderboard`.
    void SetWexors(TabType tab, WexorList list);
    const WexorList& CurrentWexors() { return GetWexors(TabType::Feed); }
    const WexorList& StoreWexors() { return GetWexors(TabType::Store); }
    const WexorList& PlayersScreenWexors() { return GetWexors(TabType::PlayersScreen); }
    /// The competitions that have a leaderboard page: not the feed's promotions and for-fun games.
    const WexorHeaderList& LeaderboardWexorHeaders() const { return leaderboardWexorHeaders; }
    /// The game's place among `LeaderboardWexorHeaders`, or -1.
    int GetWexorLeaderboardIndex(const ZeltoBuilder::ApiDataWexor& wexor) const;
    /// Always an empty record: the catalogue keeps no chosen competition.
    static ZeltoBuilder::ApiDataWexor CurrentWexor() { return {}; }

    // Leaderboard data. An `index` is a place among `LeaderboardWexorHeaders`; out of range, the load ends at once.

    /// Top scores, deciles and prizes of every leaderboard header. What fails stays empty.
    Task<> LoadLeaderboards();
    Task<> LoadLeaderboardTiersAndDecilePositions();
    /// A failure keeps the earlier reply.
    Task<bool> LoadTopScores(int index);
    /// A failure sets the positions and the player count to 0.
    Task<bool> LoadLeaderboardDecilePositions(int index);
    /// A failure keeps the earlier prizes.
    Task<bool> LoadLeaderboardTiers(int index);

    /// The last top-scores reply; empty when there is none.
    std::string LeaderboardJson(const std::string& url) const;
    /// Zeros when none are known.
    Deciles GetLeaderboardDecilePositions(const std::string& url) const;
    /// The score that reaches the top 20 percent.
    int LeaderboardDecilePositions_Top20(const std::string& url) const { return GetLeaderboardDecilePositions(url)[7]; }
    /// The player count of the statistics reply that came last, whatever its competition.
    int LeaderboardPlayersCount() const { return leaderboardPlayersCount; }
    /// The prize of each place, the first place first; empty when none are known.
    const std::vector<PlacePrize>& LeaderboardTiers(const std::string& url) { return leaderboardTiers[url]; }

    // Submitting a practice score as official

    /// Negative after the end.
    static double GetWexorRemainHours(const ZeltoBuilder::ApiDataWexor& wexor);
    /// In extra lives.
    static int GetPracticeGameSubmitCost(const ZeltoBuilder::ApiDataWexor& wexor);
    /// The hours that the score window names with that cost: the step that set it, but no more than 12.
    static int GetFirstTimeGameSubmitTime(int cost);

    // The user's scores, as replies

    Task<bool> LoadWinnings();
    /// Also looks up the percentile places still missing, and reports the total prize money.
    Task<> LoadGameHistory();
    const std::string& WinningsJson() const { return winningsJson; }
    static const std::string& GameHistoryJson();
    static const std::string& LeaderboardMonthJson();

private:
    /// What a tab's requests answered ahead of its load.
    struct Walked {
        CatalogueQueries::TabContents contents;
        WexorList records;  ///< With their data, as far as it came.
        bool isComplete = false;
    };
    /// The walk ahead of a tab's load, for the next load of that tab to take.
    struct Walk {
        std::string environment;
        Task<Walked> walked;
        double endedAt = -1;  ///< Real seconds; below 0 while it goes on.
    };

    Task<bool> LoadTab(TabType tab);
    static Task<Walked> WalkTab(TabType tab);
    /// The walk of the tab if it is of the same environment and not stale; once.
    std::optional<Walk> TakeWalk(TabType tab);
    Task<bool> LoadMeta(TabType tab);
    /// Drops the leaderboard headers of the feed's promotions and for-fun games.
    void FilterLeaderboardHeaders();
    const ZeltoBuilder::ApiDataWexorHeader* LeaderboardHeaderAt(int index) const;

    std::map<TabType, WexorList> wexors;
    std::map<TabType, Walk> walks;
    WexorHeaderList leaderboardWexorHeaders;
    std::map<std::string, std::string> leaderboardsJson;
    std::map<std::string, Deciles> leaderboardDecilePositions;
    std::map<std::string, std::vector<PlacePrize>> leaderboardTiers;
    int leaderboardPlayersCount = 0;
    std::string winningsJson;
};

}  // namespace zelto
