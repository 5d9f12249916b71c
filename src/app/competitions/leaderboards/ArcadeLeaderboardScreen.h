#pragma once

#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/layout/Fields.h"

namespace zelto {

class ArcadeLeaderboardItem;
class BoardList;
class Image;
class Label;
class ScrollView;

/// An arcade stage's board: a podium, and the list of all places.
class ArcadeLeaderboardScreen final : public Component {
public:
    static void Describe(Fields<ArcadeLeaderboardScreen>& layout);

    /// Opens the window with the data of a `GamesparksManager::GetLeaderboard` reply, unless that is empty.
    void ShowArcadeLeaderboard(const std::string& name, SpritePtr thumbnail, const std::string& jsString);
    void OnButtonCloseClick();

private:
    Ref<Label> gameNameText;
    Ref<Image> thumbnailImage;
    Ref<ScrollView> scrollRect;
    Ref<BoardList> itemContainer;
    /// The podium, from the first place on.
    std::vector<Ref<ArcadeLeaderboardItem>> staticItems;
};

}  // namespace zelto
