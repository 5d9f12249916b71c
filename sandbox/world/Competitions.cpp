/*
 * Runs the competitions in rounds and pays their prizes. OpenRound stores a round as "running";
 * TurnCompetitions marks it "ended" once its time is up and opens the next, and after the grace
 * Settle makes it "settled" and writes the prizes into the scores. UpdateEarnings then sums these
 * prizes for each user. SeedCompetitions starts the cycle for a series that has no placement yet.
 * The phase in the stored record is the state that all this goes by.
 */
#include "sandbox/world/Competitions.h"

#include "sandbox/games/SampleGames.h"
#include "sandbox/world/Catalogue.h"
#include "sandbox/world/Rivals.h"
#include "sandbox/world/Users.h"

namespace sandbox {
namespace {

using std::chrono::hours;

constexpr double kPodiumShares[] = {0.4, 0.2, 0.1};
constexpr int kRunnersUp = 10;  // They share what the podium leaves.
constexpr std::chrono::days kEarningsSpan{30};

Json ScoreRecord(const Json& game, const std::string& time) {
    return {{"wexor", GameReference(game)}, {"is_from_practice", false}, {"prize", 0}, {"hidden", false},
            {"created_at", time},           {"updated_at", time}};
}

// Segments are half-open ranges of places counted from 0. A prize of 1000 gives 400, 200 and 100
// for [0, 1], [1, 2] and [2, 3], and [3, 13] is left to share the rest.
Json PrizeTiers(int prize) {
    Json tiers;
    int place = 0;
    for (const double share : kPodiumShares) {
        tiers.push_back(
            {{"value_type", "fixed"}, {"value", std::round(prize * share)}, {"segment", {place, place + 1}}});
        ++place;
    }
    tiers.push_back({{"value_type", "percentage"}, {"value", 0}, {"segment", {place, place + kRunnersUp}}});
    return tiers;
}

/// The prize of each place: fixed tiers pay their value, and the places of the others share the rest.
std::vector<double> PrizesByPlace(const Json& tiers, double total) {
    std::vector<double> prizes;
    for (const Json& tier : tiers) {
        const int places = tier.at("segment").at(1).get<int>() - tier.at("segment").at(0).get<int>();
        const double value = tier.at("value_type") == "fixed" ? tier.at("value").get<double>() : 0;
        prizes.insert(prizes.end(), places, value);
        total -= value * places;
    }
    // At this point total is what the fixed tiers left. For a prize of 1000 that is 300 among 10
    // places, so 30 each, rounded to hundredths. With no place at 0 there is nothing to share, and
    // no division by zero.
    if (const auto sharing = std::ranges::count(prizes, 0.0)) {
        std::ranges::replace(prizes, 0.0, std::round(total / static_cast<double>(sharing) * 100) / 100);
    }
    return prizes;
}

// Spreads the scores evenly from the start and stops short of the end: 4 rivals over 8 hours are
// dated 0, 2, 4 and 6 hours in. The game must have a "game" member, which tells what results are
// plausible for it.
void SeedScores(World& world, const Json& game, int count, Time from, Time to) {
    const std::string id = game.at("_id");
    Json score = ScoreRecord(game, "");
    int index = 0;
    for (const auto& rival : RivalResults(world, id, FindSampleGame(game.at("game")), count)) {
        score["_id"] = id + "-" + rival.id;
        score["user"]["href"] = "/users/" + rival.id;
        score["user"]["text"] = rival.handle;
        score["value"] = rival.score;
        score["created_at"] = score["updated_at"] = FormatTime(from + (to - from) * index++ / count);
        world.store.Put("scores", score);
    }
}

// The game and its prize_specs record share one id, such as "cup-3" for round 3 of "cup", and by
// that id Settle finds the tiers. A round without a prize gets no tiers.
Json OpenRound(World& world, const Json& series, int round, Time start, int rivals) {
    const Time end = start + hours(series.at("hours").get<int>());
    const std::string id = series.at("id").get<std::string>() + "-" + std::to_string(round);
    Json game = TileRecord(world, id, series, start, end);
    game.update({{"series", series.at("id")}, {"round", round}, {"phase", "running"}});
    world.store.Put("wexors", game);
    Place(world, series, game);
    if (const int prize = game.at("competition_prize"); prize > 0) {
        world.store.Put("prize_specs", {{"_id", id}, {"wexor", GameReference(game)}, {"tiers", PrizeTiers(prize)}});
    }
    // Ends at the present for a round still running, so that no rival has a score from the future.
    if (rivals > 0) SeedScores(world, game, rivals, start, std::min(end, world.Now()));
    return game;
}

// A game without tiers is only marked. The new "updated_at" of a paid score is also the date by
// which UpdateEarnings counts it as recent.
void Settle(World& world, const Json& game) {
    world.store.Merge("wexors", game.at("_id"), {{"phase", "settled"}});
    const auto spec = world.store.Get("prize_specs", game.at("_id"));
    if (!spec) return;
    const auto prizes = PrizesByPlace(spec->at("tiers"), game.at("competition_prize"));
    const auto standings = Standings(world, game);
    // Dated in order of place, so that the board breaks its ties as before.
    Time stamp = world.Now();
    // Places without a player stay unpaid: with 13 prizes and 5 players, 5 are paid.
    for (size_t place = 0; place < std::min(prizes.size(), standings.size()); ++place) {
        world.store.Merge("scores", standings[place].at("_id"),
                          {{"prize", prizes[place]}, {"updated_at", FormatTime(stamp++)}});
    }
}

void UpdateEarnings(World& world) {
    std::map<std::string, double> earnings;
    const auto recentWins = Query().Above("prize", "0").Above("updated_at", FormatTime(world.Now() - kEarningsSpan));
    for (const Json& win : world.store.Find("scores", recentWins))
        earnings[win.at("user").at("href")] += win.at("prize").get<double>();

    const auto patch = [](double amount) { return Json{{"achievements", {{"thirty_day_earnings", amount}}}}; };
    // Everyone goes back to 0 before the new sums are written, or a user whose last win has grown
    // too old would keep the old amount.
    world.store.MergeAll("users", Query().Above("achievements.thirty_day_earnings", "0"), patch(0));
    for (const auto& [href, amount] : earnings)
        world.store.Merge("users", href.substr(href.rfind('/') + 1), patch(amount));
}

std::vector<Json> EndedBefore(World& world, const std::string& phase, Time time) {
    Query ended = Query().Where("phase", phase).Below("competition_end_on", FormatTime(time));
    return world.store.Find("wexors", ended.Above("competition_end_on", FormatTime({})));  // An empty date never ends.
}

}  // namespace

Json NewScore(World& world, const Json& user, const Json& game, int value, bool fromPractice) {
    Json score = ScoreRecord(game, world.NowText());
    score.update({{"_id", world.store.NewId("s")},
                  {"user", UserReference(user)},
                  {"value", value},
                  {"is_from_practice", fromPractice}});
    return score;
}

// Values of 0 and kNoScoreYet are left out by the filter. What is excluded from the result can
// still be sorted by, but "_id" has to stay, since Settle writes the prizes by it.
std::vector<Json> Standings(World& world, const Json& game) {
    Query query;
    query.Where("wexor.href", game.at("url")).Above("value", "0");
    query.SortBy(game.at("leaderboard_sorting") == "asc" ? "value" : "-value").SortBy("updated_at");
    query.excluded = {"wexor", "is_from_practice", "prize", "hidden", "created_at", "updated_at"};
    auto scores = world.store.Find("scores", query);
    std::set<std::string> players;
    // The list is sorted best first, so the first score met of each player is the best one, and
    // later ones are dropped: of times 40 and 35, the 35 stays.
    std::erase_if(scores, [&](const Json& score) { return !players.insert(score.at("user").at("href")).second; });
    return scores;
}

void SeedCompetitions(World& world) {
    const Time now = std::chrono::floor<std::chrono::seconds>(world.Now());
    for (const Json& series : world.Content().at("competitions")) {
        // OpenRound stores a placement under the series id, so a series is seeded once and a
        // restart does not start it over.
        if (world.store.Get("placements", series.at("id"))) continue;
        const hours length(series.at("hours").get<int>());
        // With 24 hours in all and 6 left, the round began 18 hours ago and ends in 6.
        const Time start = now + hours(series.at("hoursLeft").get<int>()) - length;
        // The earlier round fills the time just before and is settled at once. It has to come
        // first, because both rounds use the same placement and the later one must keep it.
        if (const int rivals = series.value("earlierRivals", 0))
            Settle(world, OpenRound(world, series, 0, start - length, rivals));
        OpenRound(world, series, 1, start, series.value("rivals", 0));
    }
    UpdateEarnings(world);
}

void TurnCompetitions(World& world) {
    const Time now = world.Now();
    for (const Json& game : EndedBefore(world, "running", now)) {
        world.store.Merge("wexors", game.at("_id"), {{"phase", "ended"}});
        // A series that is no longer in the content gets no next round, but its last game is still
        // settled below.
        const Json* series = FindBy(world.Content().at("competitions"), "id", game.at("series"));
        if (!series) continue;
        const Time start =
            PeriodStart(ParseTime(game.at("competition_end_on")), hours(series->at("hours").get<int>()), now);
        OpenRound(world, *series, game.at("round").get<int>() + 1, start, series->value("rivals", 0));
    }
    // Asked after the loop, so a game that ended longer ago than the grace is marked and settled
    // in the same pass.
    const auto due = EndedBefore(world, "ended", now - kGrace);
    for (const Json& game : due) Settle(world, game);
    if (!due.empty()) UpdateEarnings(world);
}

}  // namespace sandbox
