#pragma once

#include <string>

#include "content/AssetTargets.h"
#include "platform/core/Ref.h"

namespace zelto {

/// How the behaviours of a game get their content by asset id. Content that is loaded already arrives inside the call.
class IAssetsManager {
public:
    /// The scale of all of a game's pictures.
    static constexpr int kPixelsPerUnit = 300;

    /// Puts the picture, or else the placeholder, on the target's renderer.
    virtual void GetSprite(Ref<ISpriteTarget> target, const std::string& assetUuid, bool scaleIn,
                           bool recreateCollider) = 0;
    /// Loads the GIF into the target's player, or else shows the placeholder. `recreateCollider` has no effect.
    virtual void GetGif(Ref<IGifTarget> target, const std::string& assetUuid, bool scaleIn, bool recreateCollider) = 0;
    /// Hands over the clip. When there is none, a target keeps the clip it has, or is removed if it has none.
    virtual void GetSound(Ref<ISoundTarget> target, const std::string& assetUuid) = 0;
    virtual void GetBackground(Ref<IBackgroundTarget> target, const std::string& assetUuid) = 0;

protected:
    ~IAssetsManager() = default;
};

}  // namespace zelto
