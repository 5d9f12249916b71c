/*
 * Loads a game from its JSON text over several frames: it configures the environment, waits for
 * the assets and then builds the scene. The steps run through `Attempt`, which keeps the first
 * failure and skips what follows, so the routine still reaches its end and reports the result to
 * the callback. The wait shares its state with the asset callback through a `Preload`.
 * `AbandonLoad` stops the routine and clears what it would have cleared itself.
 */
#include "engine/core/WSavedStateManager.h"

#include <set>

#include "content/AssetsManager.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/parameters/WGlobalParametersManager.h"
#include "engine/core/protocol/ProjectError.h"
#include "engine/core/rules/WEventManager.h"
#include "engine/core/system/WCameraBehavior.h"
#include "engine/core/system/WLeaderboardManager.h"
#include "engine/core/system/WSystemBehavior.h"
#include "platform/core/Strings.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

using ZeltoBuilder::AssetGroup;
using ZeltoBuilder::AssetsManager;

/// Game seconds that the preload waits for the next asset.
constexpr float kAssetTimeout = 20;

// The first scene of that name wins; a name that matches none ends the load with an error.
Json FindStartingScene(const Json& project) {
    const std::string name = project["Starting Scene"].AsString();
    for (const Json& scene : project["Scenes"].Items()) {
        if (scene["Scene Name"].AsString() == name) return scene;
    }
    throw ProjectError(fmt::format("Scene could not be deserialized: \"Scenes\" has none called \"{}\"", name));
}

/// Reads all that comes before the assets, and answers the starting scene's record.
Json ConfigureScene(WBaseEnviromentManager& environment, const std::string& text) {
    // Comes before the parsing, so text that turns out to be broken still leaves the old scene
    // reset.
    environment.ResetScene();
    std::string fault;
    const auto project = Json::TryParse(text, &fault);
    if (!project) throw ProjectError("it is not JSON: " + fault);

    WGlobalParametersManager::I().InitParams((*project)["Global Parameters"]);
    if (project->Has("Leaderboard")) WLeaderboardManager::I().InitParams((*project)["Leaderboard"]);

    const Json scene = FindStartingScene(*project);
    for (const Json& record : scene["System Objects"].Items()) {
        // System objects of any other name are ignored.
        const std::string name = record["Object Name"].AsString();
        if (name == "System")
            environment.ConfigureSystemObjectFromJSON(record, environment.SystemBehavior().ThisObject());
        if (name == "Camera")
            environment.ConfigureSystemObjectFromJSON(record, environment.CameraBehavior().ThisObject());
    }
    // The classes are there before `BuildScene` adds the objects.
    for (const Json& name : scene["Scene Groups"].Items()) environment.ObjectClasses().AddObjectClass(name.AsString());
    return scene;
}

std::vector<AssetsManager::AssetKey> AssetsToFetch(const Json& entries) {
    // Indexed by the number of the asset's type, so the order here must match that of `AssetType`.
    constexpr AssetGroup kGroups[] = {AssetGroup::kImageFull, AssetGroup::kAudio, AssetGroup::kGif};
    std::vector<AssetsManager::AssetKey> keys;
    std::set<std::string> ids;
    for (const Json& entry : entries.Items()) {
        const WAsset asset = WAsset::FromJSON(entry);
        // A sound whose identifier contains a hyphen is taken as built in and not fetched.
        const bool isBuiltIn = asset.assetType == WAsset::AssetType::Sound && Strings::Contains(asset.UUID, "-");
        // Each identifier is asked for once: entries A, A and B give two keys.
        if (!isBuiltIn && ids.insert(asset.UUID).second)
            keys.emplace_back(asset.UUID, kGroups[static_cast<int>(asset.assetType)]);
    }
    return keys;
}

void BuildScene(WBaseEnviromentManager& environment, const Json& scene) {
    // All objects exist before any behaviour or rule refers to one.
    const auto records = scene["Scene Objects"].Items();
    std::vector<Ref<WObject>> created;
    for (const Json& record : records) created.emplace_back(environment.AddObjectToWorldFromJSON(record));
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Behaviours go to the object found by name; if none is found, to the one made from the
        // same record.
        WObject* named = environment.GetObject(records[i]["Object Name"].AsString());
        environment.AddBehaviorsToObjectFromJSON(named ? *named : *created[i], records[i]);
    }
    // Phrases call behaviours, so the rules are read after all behaviours have been added.
    environment.EventManager().DeserializeEvents(scene["Events"]);
    environment.GroupManager().RecreateGroups();
    environment.SceneLoaded();
}

}  // namespace

// Shared with the asset callback, which keeps it alive when an asset arrives after the load was
// given up.
struct WSavedStateManager::Preload {
    std::set<std::string> missing;
    float secondsLeft = kAssetTimeout;
    /// One came without its content.
    bool isLost = false;
};

WSavedStateManager* WSavedStateManager::GetInstance() {
    const auto* environment = WBaseEnviromentManager::GetInstance();
    return environment ? environment->GetComponent<WSavedStateManager>() : nullptr;
}

bool WSavedStateManager::IsLoadingProject() {
    const auto* loader = GetInstance();
    return loader && loader->isLoading;
}

void WSavedStateManager::LoadWexor(std::string savedJson, bool forceProd, std::function<void(bool)> loadingCallback) {
    loading = DeserializeWexor(std::move(savedJson), forceProd, std::move(loadingCallback));
}

bool WSavedStateManager::HasLostAsset() const {
    // `preload` outlives a finished load, so the answer also depends on a load being under way.
    return isLoading && preload && preload->isLost;
}

void WSavedStateManager::AbandonLoad() {
    loading.Stop();
    preload.reset();
    // The stopped routine no longer gets to the line that clears this.
    isLoading = false;
}

// The text and the callback are taken by value because the routine goes on after the caller has
// returned. An environment must exist.
Routine WSavedStateManager::DeserializeWexor(std::string savedJson, bool forceProd,
                                             std::function<void(bool)> loadingCallback) {
    WBaseEnviromentManager& environment = *WBaseEnviromentManager::GetInstance();
    isLoading = true;
    failure.clear();

    Json scene;
    Attempt([&] { scene = ConfigureScene(environment, savedJson); });
    if (failure.empty()) co_await PreloadSceneAssets(scene["Assets"], forceProd);
    Attempt([&] { BuildScene(environment, scene); });

    // Cleared before the callback, which therefore sees the load as finished.
    isLoading = false;
    if (!failure.empty()) Log::Error("The game cannot be loaded: {}", failure);
    if (loadingCallback) loadingCallback(failure.empty());
}

Routine WSavedStateManager::PreloadSceneAssets(Json entries, bool forceProd) {
    const auto state = preload = std::make_shared<Preload>();
    Attempt([&] {
        const auto keys = AssetsToFetch(entries);
        // Filled before the request, so an asset that is delivered at once is already expected.
        for (const auto& key : keys) state->missing.insert(key.first);
        AssetsManager::I().GetAssetsData(keys, forceProd, [preload = state](const ZeltoBuilder::AssetDataPtr& asset) {
            // An asset without content is marked as lost but stays in `missing`, so unless it
            // comes again the wait ends in the timeout.
            if (!asset || (!asset->texture2D && !asset->audioClip)) preload->isLost = true;
            if (!asset) return Log::Warning("data = null");
            if (!asset->texture2D && !asset->audioClip) return Log::Warning("loadError: {}", asset->id);
            preload->missing.erase(asset->id);
            // The limit holds for the gap between arrivals, not for the whole: three assets that
            // come 15 seconds apart take 45 seconds and still load.
            preload->secondsLeft = kAssetTimeout;
        });
    });

    while (failure.empty() && !state->missing.empty()) {
        // Names the first of the missing assets; the loop ends when its condition is next checked.
        if (state->secondsLeft <= 0) failure = fmt::format("asset \"{}\" did not arrive", *state->missing.begin());
        state->secondsLeft -= Time::Delta();
        co_await NextFrame();
    }
    // Gives up at least one frame even when there is nothing to fetch.
    co_await NextFrame();
}

void WSavedStateManager::Attempt(const std::function<void()>& step) {
    // Keeps the first failure, as a later step would only fail for want of the earlier one.
    if (!failure.empty()) return;
    try {
        step();
    } catch (const std::exception& error) {
        failure = error.what();
    }
}

}  // namespace zelto
