#pragma once

#include <map>
#include <string>

#include "platform/graphics/Sprite.h"

namespace zelto {

/// How each badge rank looks. A rank word may come from a reply: it is only looked up among the built-in pictures.
class BadgesManager {
public:
    static BadgesManager& I();

    /// A word without a picture of its own gets that of "unknow".
    SpritePtr GetRankBadge(const std::string& id);
    SpritePtr GetRankTopBanner(const std::string& id);
    /// Transparent for "unknow" and for no word; any other strange word counts as bronze.
    static Color GetRankBadgeColor(const std::string& id);
    static std::string GetRankBadgeName(const std::string& id);

    /// The built-in picture at a resource path, or null.
    SpritePtr GetAsset(const std::string& id);
    /// Lets go of the pictures, and with them of the sizes they were drawn at.
    void ClearAssets() { badgesAssets.clear(); }

private:
    SpritePtr GetRankPicture(const std::string& id, const std::string& suffix);

    std::map<std::string, SpritePtr> badgesAssets;
};

}  // namespace zelto
