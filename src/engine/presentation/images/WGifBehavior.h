#pragma once

#include "engine/presentation/images/WImageBehavior.h"
#include "engine/presentation/images/ZBGifPlayer.h"

namespace zelto {

/// Shows an animated GIF, which plays while a run is on and "Active" is true. It plays in real time, so also while the
/// game is paused.
class WGifBehavior final : public WImageBehavior, public IGifTarget {
public:
    static void Describe(BehaviorTable& table);
    WGifBehavior() : WImageBehavior("GifUUID", WAsset::AssetType::Gif) {}

    ZBGifPlayer& GifPlayer() override { return *player; }
    const std::string& LastUUID() const override;

private:
    void BehaviorSetup() override;
    void ApplyProperty(WName name) override;
    void RequestAsset(const std::string& asset_uuid, bool scaleIn, bool recreateCollider) override;
    void RuntimeToggledLogic() override;
    /// After the rules, so that they see a GIF that has run out as not playing.
    void LateUpdate() override { FollowActive(); }

    void FollowActive();
    void SetMultiplierAnimationSpeed(float speed);

    Ref<ZBGifPlayer> player;
};

}  // namespace zelto
