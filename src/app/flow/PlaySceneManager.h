#pragma once

#include <optional>

#include "foundation/LocalSingletonBehaviour.h"
#include "server/records/ApiDataWexor.h"

namespace zelto {

/// Runs the play scene.
class PlaySceneManager final : public LocalSingletonBehaviour<PlaySceneManager> {
public:
    /// The game played in this scene.
    const std::optional<ZeltoBuilder::ApiDataWexor>& CurrentWexor() const { return currentWexor; }
    void SetCurrentWexor(ZeltoBuilder::ApiDataWexor wexor) { currentWexor = std::move(wexor); }

private:
    std::optional<ZeltoBuilder::ApiDataWexor> currentWexor;
};

}  // namespace zelto
