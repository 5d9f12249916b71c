#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Event.h"
#include "platform/graphics/Texture.h"
#include "server/records/ApiDataFrame.h"

namespace zelto {

/// The catalogue of avatar frames, and their pictures. Every player may wear any of them.
class UserFramesManager final : public GlobalSingletonBehaviour<UserFramesManager> {
public:
    using Frame = ZeltoBuilder::ApiDataFrame;

    /// The seconds between the reloads of `Updater`.
    static constexpr float UPDATE_TIMER = 20;

    /// In the server's order; empty until the first `LoadFrames`.
    const std::vector<Frame>& FrameDatas() const { return frameDatas; }
    /// Null when the catalogue has no such frame.
    const Frame* Find(const std::string& frameId) const;
    /// Null until it has loaded.
    TexturePtr TextureOf(const std::string& frameId) const;

    /// Reloads the catalogue, and starts loading the pictures that are new or changed. A failure keeps the catalogue.
    Task<> LoadFrames();
    /// Reloads again and again, never while a reload runs, until it is stopped.
    Routine Updater();
    /// Loads and keeps a catalogued frame's picture. A failure changes nothing.
    Task<> TryLoadFrameSprite(std::string frameId);
    /// The picture of a frame, catalogued or not; null for an empty href or after any failure.
    Task<TexturePtr> LoadFrameByHref(std::string href);

    /// Makes it the player's frame, on the server and then here; an empty href takes the frame off.
    Task<> SaveActiveFrame(std::string href);

    /// Tells the id of a frame whose picture has come.
    Event<const std::string&> onUserFrameSpriteUpdated;
    /// A reload has ended, whatever its outcome.
    Event<> onUserFramesUpdated;
    Event<> onActiveFrameChanged;

private:
    struct Picture {
        /// The frame's `updatedAt` when its picture was asked for.
        DateTime stamp;
        TexturePtr texture;
    };

    void TakeCatalogue(const Json& objects);
    void TryLoadFrameSprites();

    std::vector<Frame> frameDatas;
    std::map<std::string, Picture> frameTextures;
    bool updating = false;
};

}  // namespace zelto
