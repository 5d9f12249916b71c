#pragma once

#include "app/lobby/tiles/LobbyNormalTileItem.h"
#include "platform/graphics/Sprite.h"

namespace zelto {

class Image;

/// A competition whose compete button stays, and tells what a run costs. An unverified player sees other buttons.
class LobbySubOnlyTileItem final : public LobbyNormalTileItem {
public:
    static void Describe(Fields<LobbySubOnlyTileItem>& layout);

    void SetInteractableComptitionPlayButton(bool value) override;

private:
    void Dress(const SpritePtr& picture, std::string_view textKey, std::string_view turnTextKey);

    Ref<Label> competitionText, competitionTurnText;
    Ref<Image> competitionPicture;
    Ref<Node> practicePlayButtonUnverified, competitionUnverified;
    /// The compete button's pictures: a free run, no life left, and a run that costs one.
    SpritePtr competitionPlayButtonOn, competitionPlayButtonDis, competitioPlayButtonExtra;
};

}  // namespace zelto
