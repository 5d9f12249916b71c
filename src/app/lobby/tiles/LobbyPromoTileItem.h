#pragma once

#include <string>

#include "app/common/tiles/LobbyTile.h"

namespace zelto {

class Label;

/// A promotion: a text, the link in its description, and a counter of the seconds that it has left.
class LobbyPromoTileItem final : public LobbyTile {
public:
    static void Describe(Fields<LobbyPromoTileItem>& layout);

    void SetTimeout() override { refreshButton->SetActive(true); }

private:
    void Fill() override;
    void ShowTimeLeft(DateTime start, DateTime end) override;
    void OnClick();

    Ref<Label> gameNameText, gameDescText, timerText;
    Ref<Node> spinner, refreshButton;
    std::string promoID, link;
};

}  // namespace zelto
