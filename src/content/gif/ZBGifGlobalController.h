#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/graphics/Sprite.h"

namespace zelto::ZeltoBuilder {

class ZBGifDecoder;

/// Lets all players of one GIF share one decoder, and one texture and one sprite for each frame. `hash` is the asset
/// id. What is cached stays unless its replacement is asked for; the getters answer null for an id without such an
/// entry.
class ZBGifGlobalController final : public GlobalSingletonBehaviour<ZBGifGlobalController> {
public:
    using DecoderPtr = std::shared_ptr<ZBGifDecoder>;
    /// By frame number.
    using Textures = std::map<int, TexturePtr>;
    using Sprites = std::map<int, SpritePtr>;

    bool ExistCachedDecoder(const std::string& hash) const { return cachedDecoders.contains(hash); }
    DecoderPtr GetCachedDecoder(const std::string& hash) const;
    void CacheDecoder(DecoderPtr decoder, const std::string& hash, bool overrideDecoder);

    bool ExistCachedGifTextures(const std::string& hash) const { return cachedTextures.contains(hash); }
    const Textures* GetCachedGifTextures(const std::string& hash) const;
    void CacheGifTexture(TexturePtr texture, const std::string& hash, int number, bool overrideTexture);

    bool ExistCachedGifSprites(const std::string& hash) const { return cachedSprites.contains(hash); }
    const Sprites* GetCachedGifSprites(const std::string& hash) const;
    void CacheGifSprites(SpritePtr sprite, const std::string& hash, int number, bool overrideSprite);

    void ClearData(const std::string& id);
    void ClearData(const std::vector<std::string>& ids);

private:
    std::unordered_map<std::string, DecoderPtr> cachedDecoders;
    std::unordered_map<std::string, Textures> cachedTextures;
    std::unordered_map<std::string, Sprites> cachedSprites;
};

}  // namespace zelto::ZeltoBuilder
