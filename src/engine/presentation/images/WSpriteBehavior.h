#pragma once

#include "engine/presentation/images/WImageBehavior.h"

namespace zelto {

/// Shows a still picture. Its depth also moves the object along z.
class WSpriteBehavior final : public WImageBehavior, public ISpriteTarget {
public:
    static void Describe(BehaviorTable& table);
    WSpriteBehavior() : WImageBehavior("SpriteUUID", WAsset::AssetType::Sprite) {}

    void SceneLoaded() override { RefreshTextureAtlas(true); }
    void RebuildCollider() override { UpdateCollider(); }

private:
    void ApplySortingOrder(int order) override;
    void RequestAsset(const std::string& asset_uuid, bool scaleIn, bool recreateCollider) override;
};

}  // namespace zelto
