/*
 * Puts asset records and their files on the sandbox server, then fetches them through the
 * registry. A file is uploaded before its record is written, because the record's payload carries
 * the address that the upload returns. Loads are asynchronous: the callback notes its result in
 * shared state, which is read after the server has settled and one more frame has run.
 */
#pragma once

#include "content/AssetsManager.h"
#include "content/loading/LocalAssetCache.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/graphics/Texture.h"
#include "support/content/GifEncoder.h"
#include "support/server/SandboxTest.h"

namespace zelto {

using ZeltoBuilder::AssetData;
using ZeltoBuilder::AssetDataPtr;
using ZeltoBuilder::AssetGroup;
using ZeltoBuilder::AssetsManager;
using enum AssetGroup;

/// Publishes assets on the sandbox and asks the registry for them.
class AssetServerTest : public SandboxTest {
protected:
    static constexpr const char* kLongAgo = "2001-01-01T00:00:00.000000";
    static constexpr const char* kFarAhead = "2999-01-01T00:00:00.000000";

    static std::string Png(int width) { return Texture::Create(width, 3, {9, 9, 9, 255})->EncodePng(); }

    /// Of two frames.
    static std::string Gif(int width) {
        // One white pixel in the corner, passed twice to make both frames.
        const GifImage image{{0, 0, 1, 1}, {1}};
        return std::string(AsText(EncodeGif({width, 3, {0, 0xFFFFFF}, {image, image}})));
    }

    static std::string Ogg(const std::string& name) {
        // The name must belong to an existing .ogg file, as the result is dereferenced at once.
        return *Files::ReadText(Service<Folders>().assets / "Sfx" / (name + ".ogg"));
    }

    void Describe(const std::string& id, const std::string& url, const std::string& updatedAt = kLongAgo) {
        // Dumped to text first, so the payload sits in the record as JSON inside a JSON string.
        const std::string payload = Json::Object({{"texture_url", url}}).Dump();
        const Json asset = Json::Object({{"url", "/assets/" + id}, {"updated_at", updatedAt}, {"payload", payload}});
        server.Patch("assets", id, asset.Dump());
    }

    void Publish(const std::string& id, const std::string& file, const std::string& updatedAt = kLongAgo) {
        Describe(id, server.PutFile(id, file), updatedAt);
    }

    /// What the callback got; nothing if it never ran. The registry's memory of the key is wiped first.
    std::optional<AssetDataPtr> Load(const std::string& key, AssetGroup group, bool forceProd = false) {
        AssetsManager::I().ClearAssetData(key, group);
        // The callback owns a share, so a late call still writes to live memory. An empty optional
        // means no call; a null pointer inside it means a call that brought no asset.
        const auto result = std::make_shared<std::optional<AssetDataPtr>>();
        const auto keep = [result](const AssetDataPtr& asset) {
            EXPECT_FALSE(*result) << "called back twice";
            *result = asset;
        };
        AssetsManager::I().GetAssetData(key, group, keep, forceProd);
        FinishLoads();
        return *result;
    }

    bool Loads(const std::string& key, AssetGroup group) {
        const AssetDataPtr asset = Load(key, group).value_or(nullptr);
        return asset && asset->IsAssetHasBinaryData(group);
    }

    void FinishLoads() {
        Settle();
        RunFrame();  // A picture is read from the cache in the frame after its metadata came.
    }

    std::size_t Downloads() const { return server.Requests("GET /storage/").size(); }

    /// The files in a group's cache folder.
    static std::vector<std::filesystem::path> CachedFiles(AssetGroup group) {
        // With an error code, a missing folder gives an empty list instead of an exception.
        std::error_code absent;
        const auto folder = Service<Folders>().data / ZeltoBuilder::AssetGroupExtension::GetString(group);
        return {std::filesystem::directory_iterator(folder, absent), {}};
    }
};

}  // namespace zelto
