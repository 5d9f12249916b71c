/*
 * Serves the catalogue's lists and takes in new assets. The plain lists go from the store to the
 * reply as text; games are handled record by record, because their texts are URL-encoded and a
 * missing project is filled in. Built projects are kept in the world and shared between requests,
 * so they are touched only under their mutex.
 */
#include "sandbox/core/Text.h"
#include "sandbox/games/SampleGames.h"
#include "sandbox/rest/Call.h"
#include "sandbox/world/Users.h"

namespace sandbox {
namespace {

std::string ProjectOf(World& world, const std::string& gameId) {
    World::Projects& projects = world.projects;
    const std::lock_guard lock(projects.mutex);
    // The override stands in for every game and leaves the built projects alone, so they are used
    // again once it is empty.
    if (!projects.override.empty()) return projects.override;
    std::string& project = projects.built[gameId];
    // An empty string marks a project that is not built yet. If building throws, the entry stays
    // empty and the next request tries again.
    if (project.empty()) project = FindSampleGame(gameId).project();
    return project;
}

Reply ListGames(const Call& call) {
    const Query query = call.ReadQuery();
    // A query that leaves out "app_data" must not get it added back, and is spared the building of
    // projects.
    const bool withProject = std::ranges::count(query.excluded, "app_data") == 0;
    auto games = call.world.store.Find("wexors", query);
    for (Json& game : games) {
        for (const char* key : {"name", "description", "instructions"}) {
            if (game.contains(key)) game[key] = UrlEncode(game[key].get<std::string>());
        }
        if (withProject && !game.contains("app_data")) {
            game["app_data"] = game.contains("game") ? ProjectOf(call.world, game["game"]) : "";
        }
    }
    return JsonReply({{"objects", std::move(games)}});
}

Reply CreateAsset(const Call& call) {
    const Json user = call.Owner(call.Field("user"));
    // Parsed only to check it and to read "texture_url"; the asset stores the payload's text as it
    // was sent. Malformed JSON throws, which Dispatch answers as a bad request.
    const Json payload = Json::parse(call.Field("payload"));
    Require(call.Field("asset_type") != "frame", "frames are the publisher's", kForbidden);
    const std::string id = call.world.store.NewId("a");
    const Json asset = {{"_id", id},
                        {"url", "/assets/" + id},
                        {"name", call.Field("name")},
                        {"asset_type", call.Field("asset_type")},
                        {"user", UserReference(user)},
                        {"updated_at", call.world.NowText()},
                        {"image_url", payload.at("texture_url").get<std::string>()},
                        {"payload", call.Field("payload")}};
    call.world.store.Put("assets", asset);
    return JsonReply(asset, kCreated);
}

constexpr Route kRoutes[] = {
    {"GET", "/api/client_version", [](const Call& call) { return call.List("client_version", call.ReadQuery()); }},
    {"GET", "/api/tabs", [](const Call& call) { return call.List("tabs", call.ReadQuery()); }},
    {"GET", "/api/placements", [](const Call& call) { return call.List("placements", call.ReadQuery()); }},
    {"GET", "/api/wexors", ListGames},
    {"GET", "/api/assets", [](const Call& call) { return call.List("assets", call.ReadQuery()); }},
    {"POST", "/api/assets", CreateAsset},
};

}  // namespace

Routes CatalogueRoutes() {
    return kRoutes;
}

}  // namespace sandbox
