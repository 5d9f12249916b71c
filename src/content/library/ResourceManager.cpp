/*
 * Loads built-in sounds and icons by path, and keeps tables of pictures that are downloaded when
 * first asked for. The Add functions fill the tables with addresses or finished sprites, and the
 * asynchronous getters look for a sprite first and fall back on the address. All of them share one
 * Tables object, fetched as a service, so an entry must be added before a getter can find it.
 */
#include "content/library/ResourceManager.h"

#include <fmt/format.h>

#include <map>

#include "content/Pictures.h"
#include "platform/core/Services.h"

namespace zelto::ResourceManager {
namespace {

// Pairs the sprites already at hand with the addresses of those that can be downloaded. A key may
// be in either map, in both or in neither.
template <class Key>
struct PictureTable : Tracked {
    // The key is taken by value because the coroutine still needs it after the download, when a
    // caller's string may be gone.
    Task<SpritePtr> Get(Key key) {
        if (const auto stored = sprites.find(key); stored != sprites.end()) co_return stored->second;
        // Testing first matters: indexing the map with an unknown key would add an empty address.
        if (!references.contains(key)) co_return nullptr;
        const TexturePtr texture =
            co_await Pictures::Load(references[key], ZeltoBuilder::AssetGroup::kUserIcon, CacheKey(key));
        if (!texture) co_return nullptr;
        // Reached only with a texture, so a failed download leaves no entry behind and the next
        // call starts over.
        co_return sprites[key] = Sprite::Create(texture);
    }

    /// Items are cached by their key, mission covers by their address.
    std::string CacheKey(const std::string& item) const { return item; }
    // Get has already found the number in the map, so at does not throw here.
    std::string CacheKey(int missionNumber) const { return references.at(missionNumber); }

    std::map<Key, SpritePtr> sprites;
    std::map<Key, std::string> references;
};

struct Tables {
    PictureTable<std::string> arcadeItems;
    PictureTable<std::string> prizeItems;
    PictureTable<int> missionCovers;
    // Kept apart from the pictures, so an item can have a name without a picture and the other way
    // round.
    std::map<std::string, std::string> arcadeItemNameID;
};

}  // namespace

// The name is a path below the folder: "Theme" loads "Music/Theme".
AudioClipPtr GetMusic(std::string_view name) {
    return AudioClip::Load(fmt::format("Music/{}", name));
}

AudioClipPtr GetSfx(std::string_view name) {
    return AudioClip::Load(fmt::format("Sfx/{}", name));
}

SpritePtr GetArcadeCurrencySprite(std::string_view currency) {
    return Sprite::Load(fmt::format("Sprites/ArcadeCurrencies/{}", currency));
}

SpritePtr GetTierPrizeIconSprite(std::string_view key) {
    return Sprite::Load(fmt::format("Sprites/TierPrizeIcons/{}", key));
}

void AddArcadeItemReference(const std::string& key, std::string url) {
    Service<Tables>().arcadeItems.references[key] = std::move(url);
}

void AddArcadeItemNameID(const std::string& key, std::string nameID) {
    Service<Tables>().arcadeItemNameID[key] = std::move(nameID);
}

// The sprite spares the download, even if no address was ever added. A null sprite also counts as
// stored: Get then answers null without trying the address.
void AddArcadeItemSprite(const std::string& key, SpritePtr sprite) {
    Service<Tables>().arcadeItems.sprites[key] = std::move(sprite);
}

void AddPrizeItemReference(const std::string& key, std::string url) {
    Service<Tables>().prizeItems.references[key] = std::move(url);
}

void AddPrizeItemSprite(const std::string& key, SpritePtr sprite) {
    Service<Tables>().prizeItems.sprites[key] = std::move(sprite);
}

void AddMissionCoverReferences(int missionNumber, std::string missionCoverRef) {
    Service<Tables>().missionCovers.references[missionNumber] = std::move(missionCoverRef);
}

void AddMissionCover(int missionNumber, SpritePtr missionCover) {
    Service<Tables>().missionCovers.sprites[missionNumber] = std::move(missionCover);
}

// Looks without inserting, so asking for an unknown item leaves the table as it was.
std::string GetArcadeItemNameID(const std::string& item) {
    const auto& names = Service<Tables>().arcadeItemNameID;
    return names.contains(item) ? names.at(item) : std::string();
}

Task<SpritePtr> GetArcadeItemSpriteAsync(const std::string& item) {
    return Service<Tables>().arcadeItems.Get(item);
}

Task<SpritePtr> GetPrizeItemSpriteAsync(const std::string& item) {
    return Service<Tables>().prizeItems.Get(item);
}

Task<SpritePtr> GetMissionCoverSpriteAsync(int missionNumber) {
    return Service<Tables>().missionCovers.Get(missionNumber);
}

}  // namespace zelto::ResourceManager
