/*
 * Assembles a one-scene game document from JSON records that stay shared with the handles given
 * out. Each adder first puts a new record into the scene or document and then returns its handle,
 * so callers can go on editing what is already in place. Dumping the document therefore needs no
 * final step to collect the parts.
 */
#include "sandbox/project/Project.h"

namespace sandbox::project {
namespace {

// Used both as the scene's name and as the starting scene, which have to match.
constexpr std::string_view kSceneName = "Scene 1";

Json SystemObject(std::string_view name, const Behavior& behavior) {
    return Json::Object({{"Object Name", name}, {"Object Behaviors", Json::Array({behavior.Record()})}});
}

}  // namespace

// Depends on the members' order of declaration: `system` and `camera` go into `scene`, and `scene`
// into `document`, so each must exist before the next.
Project::Project()
    : scene(Json::Object({
          {"Scene Name", kSceneName},
          {"System Objects", Json::Array({SystemObject("System", system), SystemObject("Camera", camera)})},
          {"Scene Groups", Json::Array()},
          {"Assets", Json::Array()},
          {"Scene Objects", Json::Array()},
          {"Events", Json::Array()},
      })),
      document(Json::Object(
          {{"Global Parameters", Json::Array()}, {"Starting Scene", kSceneName}, {"Scenes", Json::Array({scene})}})) {}

Object Project::AddObject(std::string_view name) {
    // Hands over the scene's asset list, so that the object's sprites and sounds are listed there.
    const Object object(name, scene["Assets"]);
    scene["Scene Objects"].Add(object.Record());
    return object;
}

Rule Project::AddRule(std::string_view name) {
    const Rule rule(name);
    scene["Events"].Add(rule.Record());
    return rule;
}

Behavior Project::AddNumber(std::string_view name, float start) {
    return AddParameter("Number", name, start);
}

Behavior Project::AddTime(std::string_view name, float start) {
    return AddParameter("Time", name, start);
}

Behavior Project::AddAngle(std::string_view name, float start) {
    return AddParameter("Angle", name, start);
}

Behavior Project::AddCoord(std::string_view name, zelto::Vec3 start) {
    return AddParameter("Coord", name, start);
}

Behavior Project::AddParameter(std::string_view type, std::string_view name, const Value& start) {
    // `AddNumber("Score")` arrives here as type "Number" and gives a "WGlobalNumberBehavior" named
    // "Score" with a "DefaultValue" of 0.
    const Behavior parameter(fmt::format("WGlobal{}Behavior", type), name, {{"DefaultValue", start}});
    document["Global Parameters"].Add(parameter.Record());
    return parameter;
}

Behavior Project::ScoreFrom(std::string_view source) {
    const Behavior leaderboard("WLeaderboardBehavior", "Leaderboard", {{"Active", true}, {"Source", source}});
    document.Set("Leaderboard", leaderboard.Record());
    return leaderboard;
}

void Project::Background(std::string_view assetId) {
    AddAsset("Sprite", assetId);
    // A second call appends another value, which wins, but the earlier image stays among the
    // assets.
    system.Set("BackgroundImageUUID", assetId);
}

void Project::AddAsset(std::string_view type, std::string_view assetId) {
    ListAsset(scene["Assets"], type, assetId);
}

}  // namespace sandbox::project
