#pragma once

#include <optional>
#include <string>

#include "content/AssetTargets.h"
#include "engine/presentation/WDrawnBehavior.h"

namespace zelto {

/// Base of the behaviours that show a downloaded picture, still or moving.
///
/// The object's child "Sprite" carries the flips, and that node's child "Rotation" the orientation and the renderer.
/// The collider finds both by name when it traces a polygon.
class WImageBehavior : public WDrawnBehavior, public virtual IPictureTarget {
public:
    SpriteRenderer& SpriteRend() const { return *sprite; }

    /// Asks for the asset unless it was the last one asked for; an absent id stands for no picture.
    /// `scaleIn` grows the object to its size once the picture is there.
    void SetSprite(const std::optional<std::string>& asset_uuid, bool scaleIn, bool recreateCollider);
    void SetSpriteForObject(const std::string& asset_uuid) { SetSprite(asset_uuid, false, true); }
    void RefreshTextureAtlas(bool initialLoad) { SetSprite(AssetId(), false, initialLoad); }

    void ObjectAddedToScene() final;
    void ObjectAddedToScene(const std::string& asset_uuid, const std::string& name) final;
    WAssetSet AssetList() const final;

    SpriteRenderer* GetSpriteRenderer() const final { return sprite.Get(); }
    void SetupPlaceholder() final;
    void ReportSize(Vec3 size) final { ReportDrawnSize(size); }
    void StartScaleIn() final { ScaleIn(false); }

protected:
    /// `assetProperty` holds the asset id.
    WImageBehavior(WName assetProperty, WAsset::AssetType assetType)
        : assetProperty(assetProperty), assetType(assetType) {}

    static void DescribeImageOpacity(BehaviorTable& table);
    static void DescribeFlips(BehaviorTable& table);

    void BehaviorSetup() override;
    void ApplyProperty(WName name) override;
    void ApplySortingOrder(int order) override;
    virtual void RequestAsset(const std::string& asset_uuid, bool scaleIn, bool recreateCollider) = 0;
    void UpdateCollider() const;

    /// Of the last request.
    std::optional<std::string> lastUUID;

private:
    std::optional<std::string> AssetId() const;
    void ApplyColor();
    void ApplyPose();
    Task<> ScaleIn(bool thenUpdateCollider);

    const WName assetProperty;
    const WAsset::AssetType assetType;
    Ref<SpriteRenderer> sprite;
    bool lastScaleIn = false;
};

}  // namespace zelto
