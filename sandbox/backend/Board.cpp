/*
 * Keeps leaderboards as rows in the store and derives places from their order. The constructor
 * fills a new board with rivals, and Record writes a player's row. Show, Ranking and PlaceWith all
 * read through Rows, so they agree on the order, while ScoreWith tells both Record and PlaceWith
 * what a run would make of the total.
 */
#include "sandbox/backend/Board.h"

#include <climits>

#include "sandbox/games/SampleGames.h"
#include "sandbox/world/Rivals.h"

namespace sandbox {
namespace {

constexpr const char* kRows = "board_rows";
constexpr int kPlacesShown = 100;
constexpr int kMostRivalRuns = 3;

}  // namespace

Board::Board(World& world, std::string boardName, const Json& source)
    : world(world), name(std::move(boardName)), cumulative(source.value("leaderboardType", "best") != "best") {
    // This document marks the board as filled; without it, each use would write the rivals again.
    if (world.store.Get("boards", name)) return;
    world.store.Put("boards", {{"_id", name}});
    int index = 0;
    for (const auto& rival :
         RivalResults(world, name, FindSampleGame(source.at("wexorID")), source.value("rivals", 0))) {
        // On a cumulative board the rivals count as having 1, 2, 3, 1, 2... runs, so the third one
        // with a score of 400 gets 1200.
        const int runs = cumulative ? 1 + index++ % kMostRivalRuns : 1;
        PutRow(rival.id, rival.handle, rival.avatarUrl, rival.score * runs);
    }
}

void Board::ShowAs(Player& player, const Json& profile) {
    player.world.store.MergeAll(kRows, Query().Where("player", player.Id()), profile);
}

void Board::Record(const Player& player, int score) {
    if (player.IsGuest()) return;
    const int total = ScoreWith(player, score);
    // Writing an unchanged total would renew "updated_at" and drop the player behind equal scores.
    if (const auto row = RowOf(player); row && row->at("score") == total) return;
    PutRow(player.Id(), player.record.at("userName"), player.record.at("avatarUrl"), total);
}

int Board::PlaceWith(const Player& player, int score) const {
    const int total = ScoreWith(player, score);
    // A new score goes behind its equals; one that stands keeps its place among them.
    const auto ahead = world.store.FindMembers(kRows, Rows().Above("score", std::to_string(total - 1LL)), "player");
    // With rows of 700, 500 and 400, a new total of 500 finds two rows ahead and gets place 3. A
    // player already listed with that total is found among them and keeps that place.
    return static_cast<int>(std::ranges::find(ahead, player.Id()) - ahead.begin()) + 1;
}

std::vector<std::string> Board::Ranking() const {
    return world.store.FindMembers(kRows, Rows(), "player");
}

Json Board::Show(const Player& viewer) const {
    Json reply = {{"leaderboard", Json::object()}, {"playerEntry", Json::object()}};
    std::set<std::string> names;
    int place = 0;
    // Goes through every row, also past the places shown, so that a viewer further down still gets
    // a rank.
    for (const Json& row : world.store.Find(kRows, Rows())) {
        std::string userName = row.at("userName");
        while (!names.insert(userName).second) userName += '_';  // Clients tell rows apart by name.
        Json entry = {{"userName", userName}, {"score", row.at("score")}, {"avatarUrl", row.at("avatarUrl")}};
        if (++place <= kPlacesShown) reply["leaderboard"][std::to_string(place)] = entry;
        if (row.at("player") == viewer.Id()) {
            entry["rank"] = place;
            reply["playerEntry"] = entry;
        }
    }
    return reply;
}

Query Board::Rows() const {
    return Query().Where("board", name).SortBy("-score").SortBy("updated_at");
}

std::optional<Json> Board::RowOf(const Player& player) const {
    return world.store.Get(kRows, name + "/" + player.Id());
}

int Board::ScoreWith(const Player& player, int score) const {
    const auto row = RowOf(player);
    if (!row) return score;
    const long long before = row->at("score");
    // A total never falls: 300 before and a run of 200 give 500 if cumulative, else 300. The sum
    // is made in long long and stops at INT_MAX instead of overflowing.
    return static_cast<int>(std::clamp<long long>(cumulative ? before + score : score, before, INT_MAX));
}

void Board::PutRow(const std::string& playerId, const Json& userName, const Json& avatarUrl, int score) {
    // Board and player form the id, so a player has one row per board and a new total replaces the
    // old.
    world.store.Put(kRows, {{"_id", name + "/" + playerId},
                            {"board", name},
                            {"player", playerId},
                            {"userName", userName},
                            {"avatarUrl", avatarUrl},
                            {"score", score},
                            {"updated_at", world.NowText()}});
}

}  // namespace sandbox
