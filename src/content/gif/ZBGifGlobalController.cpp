/*
 * Keeps three independent maps by asset id, for decoders, textures and sprites. The `Cache`
 * methods add through `Put`, the getters look up through `Find`, and only `ClearData` removes
 * entries.
 */
#include "content/gif/ZBGifGlobalController.h"

namespace zelto::ZeltoBuilder {
namespace {

template <class Map>
const typename Map::mapped_type* Find(const Map& map, const std::string& key) {
    // The pointer leads into the map itself. It survives later insertions but dangles once the
    // entry is erased.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Map>
void Put(Map& map, const typename Map::key_type& key, typename Map::mapped_type value, bool replace) {
    // A stored null counts as present, so it too stays unless `replace` is set.
    if (replace || !map.contains(key)) map[key] = std::move(value);
}

}  // namespace

ZBGifGlobalController::DecoderPtr ZBGifGlobalController::GetCachedDecoder(const std::string& hash) const {
    const DecoderPtr* decoder = Find(cachedDecoders, hash);
    return decoder ? *decoder : nullptr;
}

void ZBGifGlobalController::CacheDecoder(DecoderPtr decoder, const std::string& hash, bool overrideDecoder) {
    Put(cachedDecoders, hash, std::move(decoder), overrideDecoder);
}

const ZBGifGlobalController::Textures* ZBGifGlobalController::GetCachedGifTextures(const std::string& hash) const {
    return Find(cachedTextures, hash);
}

void ZBGifGlobalController::CacheGifTexture(TexturePtr texture, const std::string& hash, int number,
                                            bool overrideTexture) {
    // The first frame creates the inner map, so an id that exists here may still lack other
    // frames.
    Put(cachedTextures[hash], number, std::move(texture), overrideTexture);
}

const ZBGifGlobalController::Sprites* ZBGifGlobalController::GetCachedGifSprites(const std::string& hash) const {
    return Find(cachedSprites, hash);
}

void ZBGifGlobalController::CacheGifSprites(SpritePtr sprite, const std::string& hash, int number,
                                            bool overrideSprite) {
    Put(cachedSprites[hash], number, std::move(sprite), overrideSprite);
}

void ZBGifGlobalController::ClearData(const std::string& id) {
    // Shared pointers already handed out keep their objects alive; pointers to the inner maps
    // become invalid.
    cachedDecoders.erase(id);
    cachedTextures.erase(id);
    cachedSprites.erase(id);
}

void ZBGifGlobalController::ClearData(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) ClearData(id);
}

}  // namespace zelto::ZeltoBuilder
