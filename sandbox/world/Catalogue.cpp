/*
 * Builds the records of games, assets, tiles and tabs from the sample games and the world's
 * content. GameRecord gives the defaults, Describe lays a sample game over them, and TileRecord
 * lays the tile's own members over both. Place then puts the result on a tab. PublishCatalogue
 * runs all this for what lasts, while rounds of competitions use TileRecord and Place with their
 * own dates.
 */
#include "sandbox/world/Catalogue.h"

#include "sandbox/games/SampleGames.h"
#include "sandbox/world/Users.h"

namespace sandbox {
namespace {

using namespace std::chrono;

constexpr Time kPublished =
    sys_days(2024y / January / 1);  // Fixed and past, or clients would never trust their caches.
// The end date of tiles that last, as TileRecord gives each tile a start and an end.
constexpr Time kNever = sys_days(2100y / January / 1);
constexpr int kOldestClientBuild = 472;

Json Publisher() {
    return {{"href", "/users/zelto"}, {"text", "Zelto"}};
}

Json GameRecord(const std::string& id, Time updated) {
    return {{"_id", id},
            {"url", "/wexors/" + id},
            {"user", Publisher()},
            {"description", ""},
            {"instructions", ""},
            {"updated_at", FormatTime(updated)},
            {"competition_prize", 0},
            {"leaderboard_type", "score"},
            {"leaderboard_sorting", "desc"},
            {"leaderboard_prefix", "Points"},
            {"tags_list", Json::array()},
            {"like_count", 0},
            {"play_count", 0},
            {"remix_count", 0}};
}

void Describe(Json& record, const World& world, const SampleGame& game) {
    record["game"] = game.id;
    record["name"] = game.name;
    record["description"] = game.description;
    record["instructions"] = game.instructions;
    record["image_url"] = world.StorageUrl(game.cover);
    // The defaults of GameRecord suit games where more is better. Standings reads
    // "leaderboard_sorting", so without "asc" the slowest player would lead.
    if (game.ranking == Ranking::LowestTime) {
        record.update({{"leaderboard_type", "time"}, {"leaderboard_sorting", "asc"}, {"leaderboard_prefix", "Time"}});
    }
}

// The payload is JSON written out as a string inside the record, hence the dump.
void PublishAsset(World& world, const std::string& id, const std::string& type, const std::string& key) {
    world.store.Put("assets", {{"_id", id},
                               {"url", "/assets/" + id},
                               {"asset_type", type},
                               {"user", Publisher()},
                               {"updated_at", FormatTime(kPublished)},
                               {"image_url", world.StorageUrl(key)},
                               {"payload", Json{{"texture_url", world.StorageUrl(key)}}.dump()}});
}

}  // namespace

Json TileRecord(const World& world, const std::string& id, const Json& tile, Time start, Time end) {
    Json record = GameRecord(id, start);
    if (tile.contains("game")) Describe(record, world, FindSampleGame(tile.at("game")));
    // Comes after Describe, so that a tile can give a sample game another name, text, picture or
    // prize. A tile without a "game" keeps the defaults for whatever it does not name itself.
    for (const char* key : {"name", "description", "image_url", "competition_prize"}) {
        if (tile.contains(key)) record[key] = tile.at(key);
    }
    record["tags_list"].push_back("zelto:tile:" + tile.at("kind").get<std::string>());
    record["competition_start_on"] = FormatTime(start);
    record["competition_end_on"] = FormatTime(end);
    return record;
}

// The placement is stored under the tile's id, not the game's, so the next round of a competition
// takes the place of the last one. The tab is written second, because its count is read from the
// store and must include this placement.
void Place(World& world, const Json& tile, const Json& game) {
    const std::string environment = tile.at("environment");
    const std::string tab = "/tabs/" + environment;
    world.store.Put("placements", {{"_id", tile.at("id")},
                                   {"tab", {{"href", tab}, {"text", environment}}},
                                   {"wexor", GameReference(game)},
                                   {"weight", tile.at("weight")}});
    world.store.Put("tabs", {{"_id", environment},
                             {"url", tab},
                             {"name", environment},
                             {"environments_list", Json::array({environment})},
                             {"weight", 0},
                             {"placement_count",
                              world.store.FindMembers("placements", Query().Where("tab.href", tab), "_id").size()}});
}

void PublishCatalogue(World& world) {
    world.store.Put("client_version",
                    {{"_id", "competition_side"}, {"client", "competition_side"}, {"version", kOldestClientBuild}});
    for (const SampleGame& game : SampleGames()) {
        Json record = GameRecord(game.id, kPublished);
        Describe(record, world, game);
        world.store.Put("wexors", record);
        for (const GameAsset& asset : game.assets) PublishAsset(world, asset.id, asset.type, asset.key);
    }
    for (const std::string frame : world.Content().at("frames")) PublishAsset(world, frame, "frame", frame + ".png");
    // These records carry no "phase", so TurnCompetitions, which searches by phase, leaves them
    // alone.
    for (const Json& tile : world.Content().at("tiles")) {
        const Json record = TileRecord(world, tile.at("id"), tile, kPublished, kNever);
        world.store.Put("wexors", record);
        Place(world, tile, record);
    }
}

}  // namespace sandbox
