#pragma once

#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Task.h"

/// Built-in sounds and icons by name, and the pictures that the backend's configuration names by address.
/// Every getter answers null for what does not exist or cannot be downloaded.
namespace zelto::ResourceManager {

AudioClipPtr GetMusic(std::string_view name);
AudioClipPtr GetSfx(std::string_view name);
/// `currency` is a code such as "soft_currency_1".
SpritePtr GetArcadeCurrencySprite(std::string_view currency);
SpritePtr GetTierPrizeIconSprite(std::string_view key);

// Each of these adds an entry or replaces it. A sprite that is stored already wins over a new address.

void AddArcadeItemReference(const std::string& key, std::string url);
void AddArcadeItemNameID(const std::string& key, std::string nameID);
void AddArcadeItemSprite(const std::string& key, SpritePtr sprite);
void AddPrizeItemReference(const std::string& key, std::string url);
void AddPrizeItemSprite(const std::string& key, SpritePtr sprite);
void AddMissionCoverReferences(int missionNumber, std::string missionCoverRef);
void AddMissionCover(int missionNumber, SpritePtr missionCover);

/// The text key of the item's name; empty for an unknown item.
std::string GetArcadeItemNameID(const std::string& item);

// These download a picture once and keep it. After a failure the next call tries again.

Task<SpritePtr> GetArcadeItemSpriteAsync(const std::string& item);
Task<SpritePtr> GetPrizeItemSpriteAsync(const std::string& item);
Task<SpritePtr> GetMissionCoverSpriteAsync(int missionNumber);

}  // namespace zelto::ResourceManager
