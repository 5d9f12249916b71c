#pragma once

#include <memory>
#include <string>

#include "content/AssetTargets.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace zelto {

namespace ZeltoBuilder {
class ZBGifDecoder;
struct ZBGifFrame;
}  // namespace ZeltoBuilder

enum class ZBPlayingGifState { PreProcessing, Loading, Stopped, Playing, Error, Disabled };

/// Plays a GIF on the sprite renderer, image or raw image of its node. All players of one asset id share a decoder,
/// and a texture and a sprite for each frame.
class ZBGifPlayer final : public Component, public IGifPlayer {
public:
    using Frame = ZeltoBuilder::ZBGifFrame;

    /// Another id makes it let go of the frames that it has.
    void SetAssetUUID(std::string id) override;
    void SetPixelPerUnit(int pixels) override { pixelPerUnit = pixels; }
    /// Returns when all frames are decoded, or the state is `Error`.
    void LoadFromBytes(const Bytes& file) override;
    void CheckDecoder() override;
    /// Draws on this component rather than the first fitting one of its node.
    void SetComponent(Component& target) { component = target; }

    /// Only a stopped player starts, and only a playing one stops. `Pause` keeps the frame, `Stop` shows the first.
    void Play();
    void Pause();
    void Stop();
    void Replay();
    /// From 0 to 100 of the number of frames. While it plays, the frame shows at the next change.
    void SetFrame(float percent);

    ZBPlayingGifState State() const { return state; }
    void SetState(ZBPlayingGifState newState) { state = newState; }
    bool Loaded() const { return loaded; }
    int GetNumberOfFrames() const;
    /// The frame that shows next; the number of frames after the last one.
    int CurrentFrameNumber() const { return currentFrameNumber; }
    /// Null past the last frame.
    const Frame* CurrentFrame() const;
    const TexturePtr& GifTexture() const { return gifTexture; }
    /// Takes the shared one, or makes one, on first use.
    ZeltoBuilder::ZBGifDecoder& GifDecoder();

    bool PlayAfterLoad = false;
    bool ShowFirstFrame = true;
    bool UseThreadedDecoder = true;
    /// Runs on real time rather than game time. `TimeScale` multiplies either.
    bool OverrideTimeScale = false;
    float TimeScale = 1;
    bool Loop = true;
    /// Whether playing again after the end starts from the first frame.
    bool ResetFrameAfterPlay = true;
    bool CacheDecoders = true, CacheTextures = true, CacheSprites = true;

private:
    void Update() override;

    bool DecodeFrames();
    void ChangeFrame();
    /// Also sets the clock to the frame's delay.
    void ShowCurrentFrame();
    TexturePtr TextureOf(const Frame& frame);
    SpritePtr SpriteOfTexture() const;
    Component* FindTarget() const;
    bool SharesTextures() const { return CacheTextures && !assetUUID.empty(); }

    std::string assetUUID;
    int pixelPerUnit = 100;
    ZBPlayingGifState state = ZBPlayingGifState::PreProcessing;
    bool loaded = false;
    std::shared_ptr<ZeltoBuilder::ZBGifDecoder> gifDecoder;
    int currentFrameNumber = 0;
    TexturePtr gifTexture;
    /// Rewritten for every frame when textures are not shared.
    TexturePtr ownTexture;
    Ref<Component> component;
    float secondsTillNextFrame = 0;
    /// Real time at the last update in which it played, so a pause counts towards the frame's delay.
    double previousUpdateTime = 0;
};

}  // namespace zelto
