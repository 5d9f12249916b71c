#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Component.h"

namespace zelto {

/// The project loader: it turns a game's document into the scene (docs/game-format.md).
class WSavedStateManager final : public Component {
public:
    /// Null in a scene that runs no game.
    static WSavedStateManager* GetInstance();
    /// `GetInstance()->IsLoading()`, and false without a loader.
    static bool IsLoadingProject();

    /// Resets the scene, preloads the assets and builds the starting scene. `loadingCallback` is told once whether
    /// that worked, inside the call if the document is at fault. `forceProd` takes assets from production.
    /// The caller keeps loads apart.
    void LoadWexor(std::string savedJson, bool forceProd, std::function<void(bool)> loadingCallback);
    bool IsLoading() const { return isLoading; }
    /// An asset of the load under way came without its content, so the load will fail; it still waits out its time-out
    /// for the others, unless it is abandoned.
    bool HasLostAsset() const;
    /// Ends the load under way without telling its callback. The scene stays as reset, without objects.
    void AbandonLoad();
    /// What was wrong, and where, if the last load failed.
    const std::string& Failure() const { return failure; }

private:
    Routine DeserializeWexor(std::string savedJson, bool forceProd, std::function<void(bool)> loadingCallback);
    Routine PreloadSceneAssets(Json entries, bool forceProd);
    /// Runs `step` unless the load has failed, which it does if the step throws.
    void Attempt(const std::function<void()>& step);

    /// What the preload under way still waits for.
    struct Preload;

    Routine loading;
    std::shared_ptr<Preload> preload;
    bool isLoading = false;
    std::string failure;
};

}  // namespace zelto
