/*
 * Keeps the catalogue of avatar frames and a picture entry for each frame id. A reload swaps in
 * the new list, clears what belonged to vanished frames, starts loads for new or changed pictures
 * and then tells the listeners; pictures arrive later, each with its own event. The updater
 * repeats this on a timer. Loading by href and saving the active frame do not touch the catalogue.
 */
#include "app/accounts/frames/UserFramesManager.h"

#include <algorithm>

#include "content/AssetsManager.h"
#include "content/Pictures.h"
#include "foundation/MathUtils.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"

namespace zelto {
namespace {

using namespace ZeltoBuilder;

/// Has the next load of that picture ask the server.
void Forget(const std::string& imageUrl) {
    // Two stores are cleared: the asset data, keyed by the address itself, and the cache, keyed by
    // its hash.
    AssetsManager::I().ClearAssetData(imageUrl, AssetGroup::kFrame);
    AssetsManager::ClearCache(MathUtils::GetHash(imageUrl), AssetGroup::kFrame, "png");
}

}  // namespace

// The pointer leads into `frameDatas`, so the next `TakeCatalogue` makes it invalid. Do not hold
// it across a `co_await`.
const UserFramesManager::Frame* UserFramesManager::Find(const std::string& frameId) const {
    const auto frame = std::ranges::find(frameDatas, frameId, &Frame::id);
    return frame == frameDatas.end() ? nullptr : &*frame;
}

TexturePtr UserFramesManager::TextureOf(const std::string& frameId) const {
    const auto picture = frameTextures.find(frameId);
    return picture == frameTextures.end() ? nullptr : picture->second.texture;
}

Task<> UserFramesManager::LoadFrames() {
    updating = true;
    const HTTPReply reply = co_await ApiRequest::GetAllFrames();
    // Cleared as soon as the reply is here, so `Updater` waits for the request only and not for
    // the pictures.
    updating = false;
    if (IsCollection(reply)) TakeCatalogue(reply->DataAsJson()["objects"]);
    TryLoadFrameSprites();
    onUserFramesUpdated.Raise();
}

Routine UserFramesManager::Updater() {
    for (;;) {
        co_await Seconds(UPDATE_TIMER);
        // Someone else may have started a reload during the wait, as `ChangeFramePanel` does on
        // opening.
        co_await Until([this] { return !updating; });
        LoadFrames();
    }
}

Task<> UserFramesManager::TryLoadFrameSprite(std::string frameId) {
    if (!Find(frameId)) co_return;
    // A copy, because a reload can replace `frameDatas` while the picture loads.
    const Frame frame = *Find(frameId);
    const TexturePtr texture = co_await Pictures::Load(frame.imageUrl, AssetGroup::kFrame);
    // The frame may have left the catalogue meanwhile, and storing its picture would bring back
    // the entry that `TakeCatalogue` erased.
    if (!texture || !Find(frameId)) co_return;
    // The stamp is the one read before the load. If `updatedAt` has grown since, the entry still
    // counts as changed at the next reload.
    frameTextures[frameId] = {frame.updatedAt, texture};
    onUserFrameSpriteUpdated.Raise(frameId);
}

Task<TexturePtr> UserFramesManager::LoadFrameByHref(std::string href) {
    if (href.empty()) co_return nullptr;
    const HTTPReply reply = co_await ApiRequest::GetFrame(href);
    if (!Succeeded(reply)) co_return nullptr;
    const std::string imageUrl = reply->DataAsJson()["objects"][0]["image_url"].AsString();
    co_return co_await Pictures::Load(imageUrl, AssetGroup::kFrame);
}

Task<> UserFramesManager::SaveActiveFrame(std::string href) {
    if (!Succeeded(co_await ApiRequest::SetUserFrame(href))) co_return;
    // The local record follows only after the server has accepted, and before the event, whose
    // listeners read it.
    UserData::I().CurrentUser().SetActiveFrame(href);
    onActiveFrameChanged.Raise();
}

void UserFramesManager::TakeCatalogue(const Json& objects) {
    // The exchange empties `frameDatas`, so `Find` in the loop below sees the new list only and
    // catches repeated ids: of a, b, a, the second a is skipped.
    const std::vector<Frame> earlier = std::exchange(frameDatas, {});
    for (const Json& object : objects.Items()) {
        const auto frame = Frame::Create(object);
        if (frame && !frame->id.empty() && !Find(frame->id)) frameDatas.push_back(*frame);
    }
    for (const Frame& frame : earlier) {
        if (Find(frame.id)) continue;
        frameTextures.erase(frame.id);
        Forget(frame.imageUrl);
    }
}

void UserFramesManager::TryLoadFrameSprites() {
    for (const Frame& frame : frameDatas) {
        // An existing entry keeps its stamp here. If that is 10:00 and the frame now says 10:05,
        // the picture is forgotten and loaded again. A new entry gets the frame's own stamp, so it
        // is `isNew` that starts its load.
        const auto [picture, isNew] = frameTextures.try_emplace(frame.id, Picture{frame.updatedAt, nullptr});
        const bool isChanged = frame.updatedAt > picture->second.stamp;
        if (isChanged) Forget(frame.imageUrl);
        if (isNew || isChanged) TryLoadFrameSprite(frame.id);
    }
}

}  // namespace zelto
