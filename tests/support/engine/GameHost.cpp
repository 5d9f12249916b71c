/*
 * Sets up a play scene that takes its assets from a map and notes each score that the scene hands
 * over.
 */
#include "support/engine/GameHost.h"

#include "content/loading/LocalAssetSource.h"
#include "engine/core/PlayScene.h"
#include "engine/core/WSavedStateManager.h"
#include "platform/scene/Time.h"

namespace zelto {

GameHost::GameHost(TestRuntime& runtime) : runtime(runtime) {
    Time::SetTargetFrameRate(30);
    // The source may outlive this host, so it holds a `Ref` and then finds nothing. The map is
    // read at each request, so assets can be added after construction.
    Provide(std::make_unique<ZeltoBuilder::LocalAssetSource>([host = Ref(this)](const std::string& id) {
        return host && host->assets.contains(id) ? std::optional(host->assets.at(id)) : std::nullopt;
    }));
    environment = BuildPlayScene();
    environment->scoreHandedOver.Subscribe(this, [this](float score) { scores.push_back(score); });
}

bool GameHost::Load(const std::string& projectText) {
    WSavedStateManager& loader = *WSavedStateManager::GetInstance();
    loader.LoadWexor(projectText, false, {});
    // False if loading outlasts the default limit of `RunUntil`, or if it ends with a failure.
    return runtime.RunUntil([&] { return !loader.IsLoading(); }) && loader.Failure().empty();
}

}  // namespace zelto
