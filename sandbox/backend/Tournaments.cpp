/*
 * Runs tournaments in rounds, whose stored phase goes from "running" through "ended" to "settled".
 * SeedTournaments opens the first rounds, and TurnTournaments later ends them, opens their
 * successors and pays the tiers. PlayTournament takes the cost and opens an entry, which
 * SendTournamentScore uses up to put a score on the board. Scores are still taken while a round is
 * "ended", so that runs already paid for can finish within the grace. Practice scores are placed
 * but not recorded.
 */
#include "sandbox/backend/Tournaments.h"

#include <fmt/format.h>

#include "sandbox/backend/Board.h"
#include "sandbox/backend/Events.h"
#include "sandbox/backend/Messages.h"
#include "sandbox/games/SampleGames.h"

namespace sandbox {
namespace {

using std::chrono::hours;

// Cannot be mistaken for a tier, whose index starts at 0. Score replies carry it as it is.
constexpr int kNoTier = -1;
/// Each paid run of a tournament, until its score comes.
constexpr const char* kTournamentEntries = "tournamentEntries";
constexpr std::chrono::days kBannerLife{7};

void OpenRound(World& world, const Json& series, int round, Time start) {
    Json tournament = series;
    // The id follows from the series and the round, so round 2 of a series "gold" is "gold-2".
    // Entries and boards refer to a round by this id.
    tournament["_id"] = tournament["tournamentRef"] =
        fmt::format("{}-{}", series.at("series").get<std::string>(), round);
    tournament.update({{"round", round},
                       {"phase", "running"},
                       {"startTime", UnixSeconds(start)},
                       {"endTime", UnixSeconds(start + hours(series.at("hours").get<int>()))}});
    world.store.Put("tournaments", tournament);
}

Query EndedBy(Time time) {
    // The added second lets an end at exactly `time` count: for 1000 the bound is 1001.
    return Query().Below("endTime", std::to_string(UnixSeconds(time) + 1));
}

Json FindTournament(World& world, const Json& attributes) {
    const auto tournament = world.store.Get("tournaments", TextAttribute(attributes, "TOURNAMENT_REF"));
    Require(tournament.has_value(), "unknown tournament");
    return *tournament;
}

/// A score of a run of the tournament's game.
int RunScore(const Json& tournament, const Json& attributes) {
    const int score = IntegerAttribute(attributes, "SCORE");
    Require(CanReach(FindSampleGame(tournament.at("wexorID")), score), "no run of the game makes that score");
    return score;
}

Board BoardOf(World& world, const Json& tournament) {
    return {world, tournament.at("_id"), tournament};
}

// Both ends of a tier belong to it, and the first match wins. With tiers for places 1 to 1 and 2
// to 10, place 5 gives index 1 and place 11 gives kNoTier.
int TierOf(const Json& tournament, int place) {
    int index = 0;
    for (const Json& tier : tournament.at("tiers")) {
        if (place >= tier.at("tierStart") && place <= tier.at("tierEnd")) return index;
        ++index;
    }
    return kNoTier;
}

void PayOut(World& world, const Json& tournament) {
    // Settled before the first payment: TurnTournaments looks for rounds that are "ended", so this
    // one is not picked up and paid again.
    world.store.Merge("tournaments", tournament.at("_id"), {{"phase", "settled"}});
    int place = 0;
    for (const auto& id : BoardOf(world, tournament).Ranking()) {
        // The place advances before anyone is skipped, so a ranked player who can no longer be
        // loaded does not move the others up.
        const int tier = TierOf(tournament, ++place);
        auto player = Player::Load(world, id);
        if (tier == kNoTier || !player) continue;
        player->GrantAll(tournament.at("tiers").at(tier).at("reward"));
        player->Save();
        PushMessage(world, id, kHouseSender,
                    fmt::format("You finished #{} in {}. Your reward is in your wallet!", place,
                                tournament.at("title").get<std::string>()));
    }
}

void RenewBanners(World& world, const Query& which) {
    const Time now = world.Now();
    if (world.store.FindMembers("banners", which, "_id").empty()) return;  // A read need not become a write.
    world.store.MergeAll("banners", which,
                         {{"startTime", UnixSeconds(now)}, {"endTime", UnixSeconds(now + kBannerLife)}});
}

}  // namespace

void SeedTournaments(World& world) {
    for (const Json& series : world.Content().at("tournaments")) {
        // A round in whatever phase is enough to skip the series, so seeding again does not start
        // it over at round 1.
        if (world.store.FindOne("tournaments", Query().Where("series", series.at("series")))) continue;
        // The start is dated back so that the first round ends after "hoursLeft": with 24 hours in
        // all and 5 left, it began 19 hours ago.
        OpenRound(world, series, 1,
                  world.Now() + hours(series.at("hoursLeft").get<int>() - series.at("hours").get<int>()));
    }
    for (Json banner : world.Content().at("banners")) {
        banner["_id"] = banner.at("bannerRef");
        world.store.Put("banners", banner);
    }
    // The empty query matches all banners, so each seeding gives them a fresh term from now.
    RenewBanners(world, {});
}

void TurnTournaments(World& world) {
    const Time now = world.Now();
    for (const Json& ended : world.store.Find("tournaments", EndedBy(now).Where("phase", "running"))) {
        // Done before the series is looked up, so a round whose series has left the content still
        // ends and is paid, but gets no successor.
        world.store.Merge("tournaments", ended.at("_id"), {{"phase", "ended"}});
        const Json* series = FindBy(world.Content().at("tournaments"), "series", ended.at("series"));
        if (!series) continue;
        // The start is derived from the old round's end and not simply set to now. The length
        // comes from the content, so a changed length applies from the next round on.
        const Time start =
            PeriodStart(FromUnixSeconds(ended.at("endTime")), hours(series->at("hours").get<int>()), now);
        OpenRound(world, *series, ended.at("round").get<int>() + 1, start);
    }
    // Queried after the loop above, so a round that was still "running" but ended longer ago than
    // the grace is closed and paid in the same call.
    for (const Json& due : world.store.Find("tournaments", EndedBy(now - kGrace).Where("phase", "ended")))
        PayOut(world, due);
    // Banners whose term is over get a new one, so they stay up for as long as this keeps being
    // called.
    RenewBanners(world, EndedBy(now));
}

Json GetTournamentsAndBanners(Player& player, const Json&) {
    Store& store = player.world.store;
    return {{"activeTournaments", store.Find("tournaments", Query().Where("phase", "running").SortBy("weight"))},
            {"activeBanners", store.Find("banners", {})}};
}

Json GetTournamentLeaderboard(Player& player, const Json& attributes) {
    return BoardOf(player.world, FindTournament(player.world, attributes)).Show(player);
}

Json PlayTournament(Player& player, const Json& attributes) {
    const Json tournament = FindTournament(player.world, attributes);
    // These checks come before the payment, so a guest or a latecomer is refused at no cost.
    Require(!player.IsGuest(), "guests cannot enter tournaments");
    Require(tournament.at("phase") == "running", "the tournament has ended");
    for (const Json& cost : tournament.at("cost")) player.Pay(cost.at("currency"), cost.at("amount"));
    // Kept under the stored id, the same value that SendTournamentScore looks for.
    player.OpenEntry(kTournamentEntries, {{"for", tournament.at("_id")}},
                     OptionalTextAttribute(attributes, kRequestIdAttribute));
    return {{"userInfos", player.UserInfos()}};
}

Json SendTournamentScore(Player& player, const Json& attributes) {
    const Json tournament = FindTournament(player.world, attributes);
    // Once a round is settled its ranking has been paid out, and a later score could no longer
    // count.
    Require(tournament.at("phase") != "settled", "the tournament has ended");
    // Checked before the entry is taken, so an impossible score does not use up a paid run.
    const int score = RunScore(tournament, attributes);
    player.TakeEntry(kTournamentEntries, tournament.at("_id"), OptionalTextAttribute(attributes, kEntryAttribute));
    Board board = BoardOf(player.world, tournament);
    // The place is asked for with the new score given alongside, before the board records it.
    const int place = board.PlaceWith(player, score);
    board.Record(player, score);
    return {{"tier", TierOf(tournament, place)}};
}

// Needs no entry and no particular phase, and leaves the board without a record of the score.
Json SendPracticeScore(Player& player, const Json& attributes) {
    const Json tournament = FindTournament(player.world, attributes);
    const int place = BoardOf(player.world, tournament).PlaceWith(player, RunScore(tournament, attributes));
    return {{"tier", TierOf(tournament, place)}};
}

}  // namespace sandbox
