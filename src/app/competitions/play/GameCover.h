#pragma once

#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "server/UserData.h"

namespace zelto {

/// Shows the cover of the game that was picked last in its node's picture, which stays empty when there is none.
class GameCover final : public Component {
    void OnEnable() override { GetComponent<Image>()->SetSprite(UserData::I().lastGameCover); }
};

}  // namespace zelto
