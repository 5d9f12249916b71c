/*
 * Decodes a GIF and shows its frames in turn on the renderer or widget of its node. After
 * SetAssetUUID, either LoadFromBytes decodes a file or CheckDecoder takes up a decoder that is
 * already filled; then Update counts down the time and ChangeFrame moves on. Players with the same
 * id can share decoder, textures and sprites through ZBGifGlobalController. During play,
 * currentFrameNumber is the next frame to show, and a number equal to the frame count marks the
 * end.
 */
#include "engine/presentation/images/ZBGifPlayer.h"

#include <cstring>
#include <future>

#include "content/gif/ZBGifDecoder.h"
#include "content/gif/ZBGifGlobalController.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"

namespace zelto {

using ZeltoBuilder::ZBGifDecoder;
using ZeltoBuilder::ZBGifGlobalController;
using enum ZBPlayingGifState;

namespace {

/// `frames` may be null.
template <class Pointer>
Pointer FindFrame(const std::map<int, Pointer>* frames, int number) {
    return frames && frames->contains(number) ? frames->at(number) : nullptr;
}

}  // namespace

void ZBGifPlayer::SetAssetUUID(std::string id) {
    // Setting the same id again leaves a running GIF undisturbed.
    if (id == assetUUID) return;
    assetUUID = std::move(id);
    gifDecoder = nullptr;
    currentFrameNumber = 0;
    loaded = false;
    state = PreProcessing;
}

ZBGifDecoder& ZBGifPlayer::GifDecoder() {
    const bool shares = CacheDecoders && !assetUUID.empty();
    if (!gifDecoder && shares) gifDecoder = ZBGifGlobalController::I().GetCachedDecoder(assetUUID);
    if (!gifDecoder) {
        gifDecoder = std::make_shared<ZBGifDecoder>();
        if (shares) ZBGifGlobalController::I().CacheDecoder(gifDecoder, assetUUID, true);
    }
    return *gifDecoder;
}

void ZBGifPlayer::LoadFromBytes(const Bytes& file) {
    state = Loading;
    currentFrameNumber = 0;
    ZBGifDecoder& decoder = GifDecoder();
    const bool hasHeader = decoder.ReadGif(file) == ZBGifDecoder::Status::Ok;
    // The order matters: the size is read only after a good header, and the frames are decoded
    // only if a texture of that size is possible.
    loaded = hasHeader && Texture::IsValidSize(decoder.GetFrameWidth(), decoder.GetFrameHeight()) && DecodeFrames();
    decoder.Close();
    if (!loaded) {
        Log::Warning("Error loading gif");
        state = Error;
        return;
    }
    state = PlayAfterLoad ? Playing : Stopped;
    if (ShowFirstFrame) ShowCurrentFrame();
    // Overrides the delay that ShowCurrentFrame has just set. The first Update in play thus shows
    // frame 0 at once, and its full delay counts from there.
    secondsTillNextFrame = 0;
}

bool ZBGifPlayer::DecodeFrames() {
    try {
        const auto where = UseThreadedDecoder ? std::launch::async : std::launch::deferred;
        // The call to get waits for the decoder and rethrows its exceptions here, so the caller is
        // held up even when a second thread does the work.
        std::async(where, &ZBGifDecoder::ReadFrames, gifDecoder.get()).get();
    } catch (const std::exception&) {
        return false;  // Out of memory or of threads.
    }
    // A file that breaks off later plays as far as it goes.
    return !gifDecoder->Error() || GetNumberOfFrames() > 0;
}

void ZBGifPlayer::CheckDecoder() {
    // Nothing is decoded here, so the shared decoder must already hold its frames.
    GifDecoder();
    if (ShowFirstFrame && !PlayAfterLoad) ShowCurrentFrame();
    secondsTillNextFrame = 0;
    loaded = true;
    state = PlayAfterLoad ? Playing : Stopped;
}

int ZBGifPlayer::GetNumberOfFrames() const {
    return gifDecoder ? gifDecoder->GetAmountFrames() : 0;
}

void ZBGifPlayer::Play() {
    // Only a stopped GIF can start, so one that is loading or has failed keeps its state.
    if (state == Stopped) state = Playing;
}

void ZBGifPlayer::Pause() {
    if (state == Playing) state = Stopped;
}

void ZBGifPlayer::Stop() {
    if (state != Playing) return;
    state = Stopped;
    SetFrame(0);
}

void ZBGifPlayer::Replay() {
    Stop();
    Play();
}

void ZBGifPlayer::SetFrame(float percent) {
    if (!gifDecoder) return;
    // With 8 frames, 50 percent gives number 4, and 30 percent gives 2.4, rounded to 2. During
    // play nothing is drawn here; the next ChangeFrame picks the number up.
    currentFrameNumber = RoundToInt(Clamp01(percent / 100) * static_cast<float>(GetNumberOfFrames()));
    if (state == Stopped) ShowCurrentFrame();
}

void ZBGifPlayer::Update() {
    if (!loaded || state != Playing) return;
    const double now = Time::RealNow();
    const auto realSeconds = static_cast<float>(now - std::exchange(previousUpdateTime, now));
    // With a TimeScale of 2, a delay of 0.1 seconds is used up in 0.05. However long the gap since
    // the last call, one Update moves on by one frame at most, because ShowCurrentFrame sets the
    // wait anew.
    secondsTillNextFrame -= (OverrideTimeScale ? realSeconds : Time::Delta()) * TimeScale;
    if (secondsTillNextFrame <= 0) ChangeFrame();
}

void ZBGifPlayer::ChangeFrame() {
    if (GetNumberOfFrames() == 0) return;
    // The end is noticed only after the last frame has had its delay: of 3 frames, number 2 is
    // shown, and the next call arrives with 3. A loop goes on with frame 0 in the same call;
    // otherwise the last picture stays.
    if (currentFrameNumber >= GetNumberOfFrames()) {
        if (Loop || ResetFrameAfterPlay) currentFrameNumber = 0;
        if (!Loop) return Pause();
    }
    ShowCurrentFrame();
    ++currentFrameNumber;
}

const ZBGifPlayer::Frame* ZBGifPlayer::CurrentFrame() const {
    // The count is 0 without a decoder, so this comparison also guards the pointer.
    return currentFrameNumber < GetNumberOfFrames() ? &gifDecoder->Frames()[currentFrameNumber] : nullptr;
}

void ZBGifPlayer::ShowCurrentFrame() {
    const Frame* frame = CurrentFrame();
    if (!frame) return Log::Info("{}", GetNumberOfFrames());
    secondsTillNextFrame = frame->Delay;
    gifTexture = TextureOf(*frame);

    if (!component) component = FindTarget();
    if (auto* renderer = dynamic_cast<SpriteRenderer*>(component.Get())) {
        renderer->SetSprite(SpriteOfTexture());
    } else if (auto* image = dynamic_cast<Image*>(component.Get())) {
        image->SetSprite(SpriteOfTexture());
    } else if (auto* rawImage = dynamic_cast<RawImage*>(component.Get())) {
        rawImage->SetTexture(gifTexture);
        Scene::MarkChanged();  // It may be the same texture with other pixels.
    }
}

Component* ZBGifPlayer::FindTarget() const {
    if (auto* renderer = GetComponent<SpriteRenderer>()) return renderer;
    return GetComponent<Graphic>();
}

TexturePtr ZBGifPlayer::TextureOf(const Frame& frame) {
    const int width = gifDecoder->GetFrameWidth(), height = gifDecoder->GetFrameHeight();
    if (!SharesTextures()) {
        if (!ownTexture || ownTexture->Size() != Vec2(width, height)) ownTexture = Texture::Create(width, height);
        const auto pixels = std::as_writable_bytes(ownTexture->EditPixels());
        // Copies as many bytes as the texture holds, so the frame must supply at least that many.
        std::memcpy(pixels.data(), frame.Image.data(), pixels.size());
        return ownTexture;
    }
    auto& shared = ZBGifGlobalController::I();
    // Shared textures are kept by id and frame number. They are not rewritten, since other players
    // may be showing them.
    if (TexturePtr known = FindFrame(shared.GetCachedGifTextures(assetUUID), currentFrameNumber)) return known;
    TexturePtr texture = Texture::FromRgba(width, height, frame.Image);
    shared.CacheGifTexture(texture, assetUUID, currentFrameNumber, false);
    return texture;
}

SpritePtr ZBGifPlayer::SpriteOfTexture() const {
    const auto make = [this] { return Sprite::Create(gifTexture, {0.5f, 0.5f}, static_cast<float>(pixelPerUnit)); };
    // A player's own texture is overwritten with each frame, so a cached sprite on it would soon
    // show another picture; hence only shared textures qualify.
    if (!CacheSprites || !SharesTextures()) return make();
    auto& shared = ZBGifGlobalController::I();
    if (SpritePtr known = FindFrame(shared.GetCachedGifSprites(assetUUID), currentFrameNumber)) return known;
    SpritePtr sprite = make();
    shared.CacheGifSprites(sprite, assetUUID, currentFrameNumber, false);
    return sprite;
}

}  // namespace zelto
