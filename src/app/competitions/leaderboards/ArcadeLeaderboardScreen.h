#pragma once

#include <string>

#include "app/competitions/leaderboards/ArcadeBoard.h"
#include "platform/graphics/Sprite.h"

namespace zelto {

class Image;

/// An arcade stage's board: a podium, and the list of all places.
class ArcadeLeaderboardScreen final : public ArcadeBoard {
public:
    static void Describe(Fields<ArcadeLeaderboardScreen>& layout);

    /// Opens the window with the data of a `GamesparksManager::GetLeaderboard` reply, unless that is empty.
    void ShowArcadeLeaderboard(const std::string& name, SpritePtr thumbnail, const std::string& jsString);
    void OnButtonCloseClick();

private:
    Ref<Image> thumbnailImage;
    /// The podium, from the first place on.
    std::vector<Ref<ArcadeLeaderboardItem>> staticItems;
};

}  // namespace zelto
