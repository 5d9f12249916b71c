// The steps of `JourneyTest` that play a game.

#include "app/competitions/catalogue/CompetitonWexors.h"
#include "app/flow/PlayManager.h"
#include "app/flow/TransitionManager.h"
#include "app/lobby/tiles/LobbyUtils.h"
#include "content/AssetsManager.h"
#include "engine/core/environment/WatchedParameters.h"
#include "engine/core/protocol/WValue.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Sprite.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "support/app/JourneyTest.h"

namespace zelto {
namespace {

// TinyGame declares the number under this name and FinishRun overrides it by the same name, so the
// two have to agree.
constexpr const char* kScore = "Score";

/// The first object at any depth of `json` that has this member and names a game.
std::optional<Json> FindPlayable(const Json& json, const std::string& key, const std::string& value) {
    // Both conditions have to hold: an object that has the right member but no "wexorID" is passed
    // over, though its children are still searched.
    if (json[key].AsString() == value && json.Has("wexorID")) return json;
    // Items and members go into one list, so that a single loop goes down through arrays and
    // objects alike. The search is depth first, and the first match wins.
    std::vector<Json> children = json.Items();
    for (const auto& member : json.Members()) children.push_back(member.second);
    for (const Json& child : children) {
        if (auto found = FindPlayable(child, key, value)) return found;
    }
    return std::nullopt;
}

// Matches on the address in the header: "cloud-hopper-1" finds the game whose url is
// "/wexors/cloud-hopper-1". An unknown id throws, so callers need no check. The result refers to
// the catalogue's own entry and is not a copy.
const ZeltoBuilder::ApiDataWexor& FindCompetition(const std::string& id) {
    for (const WexorPtr& game : CompetitonWexors::I().CurrentWexors()) {
        if (game->header.url == "/wexors/" + id) return *game;
    }
    throw std::runtime_error("The feed has no competition " + id);
}

}  // namespace

sandbox::project::Project JourneyTest::TinyGame(float score, float seconds) {
    using namespace sandbox::project;
    Project game;
    game.Portrait();
    game.AddNumber(kScore, score);
    game.ScoreFrom(kScore);
    game.When(OnSystem().Call("TouchDown")).Do(SendScore());
    // With 0 seconds the rule is left out altogether, and only a tap ends the game.
    if (seconds > 0) game.When(OnSystem().Call("RanLongerThan", seconds)).Do(SendScore());
    return game;
}

void JourneyTest::OpenPlayScene(PlayTypes type, const std::string& id) {
    TransitionManager& choice = TransitionManager::I();
    std::string gameId = id;
    if (type == PlayTypes::Arcade) {
        // An unknown stage throws at `value()`. The choice has to be set before the next lines,
        // which read the game's id back from it.
        choice.SetStage(
            FindPlayable(Json::Parse(GamesparksConfigUpdater::I().MissionStageConfigJson()), "stageRef", id).value());
        UserData::I().currentBetTier = 1;
        gameId = choice.CurrentStage()["wexorID"].AsString();
    } else if (type == PlayTypes::ArcadeTournament_Practice || type == PlayTypes::ArcadeTournament_Official) {
        choice.SetTournament(server.Document("tournaments", id));
        gameId = choice.CurrentTournamnet()["wexorID"].AsString();
    } else {
        choice.SetWexor(FindCompetition(id));
        choice.SetWexorType(LobbyUtils::GetLobbyFeedTileType(choice.CurrentWexor()->header.tagList));
    }
    // Looked up by `gameId` and not by `id`, since a stage or a tournament has an id of its own
    // and only names its game.
    const std::string cover = server.Document("wexors", gameId)["image_url"].AsString();
    // Runs frames until the picture has arrived, so that the cover is in place before the play
    // scene loads.
    const auto picture =
        Await(ZeltoBuilder::AssetsManager::I().GetAssetDataAsync(cover, ZeltoBuilder::AssetGroup::kProjectPreview));
    UserData::I().lastGameCover = Sprite::Create(picture->texture2D);

    choice.SetPlayType(type);
    Scene::Load(TransitionManager::kPlaySceneName);
    RunFrames(2);
}

void JourneyTest::OpenStage(const std::string& stageRef) {
    // The label is built from the string table, so that the tile is found in whichever language
    // the app shows.
    ui.Tap("ArcadeTab/" + Format(Localization::GetString("lbl_stage_number"), stageRef));
    WaitForWindow("StageViewScreen");
}

void JourneyTest::WaitForPlayButton() {
    WaitForScene(TransitionManager::kPlaySceneName);
    WaitUntil([this] { return ui.CanTap("playButton"); }, "the play button");
}

void JourneyTest::StartRun() {
    WaitForPlayButton();
    ui.Tap("playButton");
    WaitForRun();
}

void JourneyTest::StartRunOnEarlierEntry() {
    WaitForPlayButton();
    ui.Tap("playButton");
    // The message stands between the press and the run, so it has to be closed before waiting for
    // the run.
    WaitForText("Your entry went through earlier: this run is paid.");
    ui.Tap("MessagePanel/btn_ok");
    WaitForRun();
}

void JourneyTest::WaitForRun() {
    // The run can count as started while the view is still moving, hence the settling after it.
    WaitUntil([] { return PlayManager::I().IsRunned(); }, "the run");
    ui.Settle();
}

void JourneyTest::FinishRun(std::optional<float> score) {
    WaitForRun();
    // This has to come before the tap, because the tap makes the game send whatever the number
    // holds at that moment.
    if (score) WatchedParameters::OverrideGlobalParameterValues(kScore, *score);
    // The tiny game's rule asks for a touch without naming a place, so the middle of the screen
    // will do.
    ui.TapAt(Screen::I().Size() / 2.0f);
}

void JourneyTest::PlayRun(std::optional<float> score) {
    StartRun();
    FinishRun(score);
}

}  // namespace zelto
