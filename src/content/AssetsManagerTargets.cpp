// The part of `AssetsManager` that hands content to a game's behaviours.

#include "content/AssetsManager.h"
#include "content/gif/ZBGifDecoder.h"
#include "content/gif/ZBGifGlobalController.h"
#include "platform/audio/AudioClip.h"
#include "platform/graphics/SpriteRenderer.h"

namespace zelto::ZeltoBuilder {
namespace {

/// The colliders of stored games were made for a GIF reporting a tenth of its size.
constexpr float kGifSizeFactor = 0.1f;

bool CanReuseDecoder(const IGifTarget& target, const std::string& assetUuid) {
    if (!target.LastUUID().empty() && target.LastUUID() != assetUuid) return false;
    const auto decoder = ZBGifGlobalController::I().GetCachedDecoder(assetUuid);
    return decoder && decoder->IsAllFramesRead();
}

}  // namespace

void AssetsManager::GetSprite(Ref<ISpriteTarget> target, const std::string& assetUuid, bool scaleIn,
                              bool recreateCollider) {
    if (assetUuid.empty()) return target->SetupPlaceholder();
    const auto show = [=](const AssetDataPtr& asset) {
        SpriteRenderer* renderer = target ? target->GetSpriteRenderer() : nullptr;
        if (!renderer) return;
        if (!asset || !asset->texture2D) return target->SetupPlaceholder();

        const SpritePtr sprite = Sprite::Create(asset->texture2D, {0.5f, 0.5f}, kPixelsPerUnit);
        renderer->SetSprite(sprite);
        target->ReportSize(Vec3(sprite->Size(), 0));
        if (recreateCollider) target->RebuildCollider();
        if (scaleIn) target->StartScaleIn();
    };
    GetAssetData(assetUuid, AssetGroup::kImageFull, show, forceProduction);
}

void AssetsManager::GetGif(Ref<IGifTarget> target, const std::string& assetUuid, bool scaleIn,
                           bool /*recreateCollider*/) {
    target->GifPlayer().SetAssetUUID(assetUuid);
    if (assetUuid.empty()) return target->SetupPlaceholder();
    const auto show = [=](const AssetDataPtr& asset) {
        const SpriteRenderer* renderer = target ? target->GetSpriteRenderer() : nullptr;
        if (!renderer) return;
        if (!asset) return target->SetupPlaceholder();

        IGifPlayer& player = target->GifPlayer();
        // Again, or a later request would have these frames shared under its own id for good.
        player.SetAssetUUID(assetUuid);
        player.SetPixelPerUnit(kPixelsPerUnit);
        if (CanReuseDecoder(*target, assetUuid)) {
            player.CheckDecoder();
        } else {
            player.LoadFromBytes(asset->rawBytes);
        }
        target->ReportSize(Vec3(renderer->WorldBounds().Size(), 0) * kGifSizeFactor);
        if (scaleIn) target->StartScaleIn();
    };
    GetAssetData(assetUuid, AssetGroup::kGif, show, forceProduction);
}

void AssetsManager::GetSound(Ref<ISoundTarget> target, const std::string& assetUuid) {
    const auto handOver = [=](const AssetDataPtr& asset) {
        if (!target || (target->Clip() && target->LastUUID() == assetUuid)) return;
        const AudioClipPtr clip = asset ? asset->audioClip : nullptr;
        // One that had a built-in clip stays, without a clip, so that the rules naming it still find it.
        if (!clip && !target->Clip() && !assetUuid.empty()) return target->Remove();
        target->SetClip(clip);
        target->SetLastUUID(assetUuid);
    };
    GetAssetData(assetUuid, AssetGroup::kAudio, handOver, forceProduction);
}

void AssetsManager::GetBackground(Ref<IBackgroundTarget> target, const std::string& assetUuid) {
    const auto show = [=](const AssetDataPtr& asset) {
        if (target) target->SetBackgroundImage(asset ? asset->texture2D : nullptr, assetUuid);
    };
    GetAssetData(assetUuid, AssetGroup::kImageFull, show, forceProduction);
}

}  // namespace zelto::ZeltoBuilder
