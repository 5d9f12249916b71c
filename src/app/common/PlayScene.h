#pragma once

#include <optional>

#include "platform/core/Ref.h"
#include "server/records/ApiDataWexor.h"

namespace zelto {

/// The play scene as the models beneath it see it. Its manager registers itself while it lives.
class PlayScene {
public:
    /// The play scene's, or null outside that scene.
    static PlayScene* IfLoaded();

    /// The game played in this scene; none while that of a stage or a tournament has not been fetched.
    virtual const std::optional<ZeltoBuilder::ApiDataWexor>& CurrentWexor() const = 0;

protected:
    ~PlayScene() = default;
    /// `owner` is the component that this is a part of.
    void Register(const Tracked& owner);
    void Unregister();
};

}  // namespace zelto
