#pragma once

#include <string>

#include "app/common/tiles/LobbyTile.h"

namespace zelto {

class AspectRatioFitter;
class Label;

/// A picture with a link; the piece `BannerTile`. One of the store is only that. One that is filled from a banner
/// document has texts too, and destroys itself at its end.
class LobbyBannerTileItem final : public LobbyTile {
public:
    static void Describe(Fields<LobbyBannerTileItem>& layout);

    const Json& Banner() const { return banner; }
    /// The cover's width over its height.
    void UpdateAspectRatio(float ratio);

    LobbyTileTypes Kind() const override { return Wexor() ? LobbyTile::Kind() : LobbyTileTypes::Banner; }
    void SetTimeout() override { GetNode().Destroy(); }

private:
    void Fill() override;
    void FillFromDocument(const Json& document) override;
    void OnClick();

    /// May be absent.
    Ref<AspectRatioFitter> backgroundAspectRatio;
    Ref<Label> titleText, descriptionText;
    Ref<Node> spinner;
    Json banner;
    std::string link;
};

}  // namespace zelto
