#pragma once

#include "app/common/tiles/NameTags.h"
#include "app/lobby/tiles/PlayableTile.h"
#include "platform/widgets/Label.h"

namespace zelto {

/// A game that is played for fun, without a prize or a countdown.
class LobbyForFunTileItem final : public PlayableTile {
public:
    static void Describe(Fields<LobbyForFunTileItem>& layout) {
        layout.Include<PlayableTile>();
        layout.Handler("OnButtonPlayClicked", &LobbyForFunTileItem::OnButtonPlayClicked);
    }

    LobbyForFunTileItem() { wexorType = LobbyTileTypes::Just4Fun; }

private:
    void Fill() override { gameNameText->SetText(NameTags::DisplayName(Wexor()->header.name)); }
    void OnButtonPlayClicked() { StartFreeRun(PlayTypes::PastGame); }
};

}  // namespace zelto
