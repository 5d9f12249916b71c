#include "app/lobby/tiles/LobbyBannerTileItem.h"

#include "app/lobby/tiles/TileLinks.h"
#include "platform/widgets/AspectRatioFitter.h"
#include "platform/widgets/Label.h"

namespace zelto {

void LobbyBannerTileItem::Describe(Fields<LobbyBannerTileItem>& layout) {
    layout.Include<LobbyTile>();
    layout.Optional("backgroundAspectRatio", &LobbyBannerTileItem::backgroundAspectRatio);
    layout.Required("titleText", &LobbyBannerTileItem::titleText);
    layout.Required("descriptionText", &LobbyBannerTileItem::descriptionText);
    layout.Required("spinner", &LobbyBannerTileItem::spinner);
    layout.Handler("OnClick", &LobbyBannerTileItem::OnClick);
}

void LobbyBannerTileItem::UpdateAspectRatio(float ratio) {
    if (backgroundAspectRatio) backgroundAspectRatio->SetAspectRatio(ratio);
}

void LobbyBannerTileItem::Fill() {
    link = TileLinks::Find(Wexor()->header.description);
}

void LobbyBannerTileItem::FillFromDocument(const Json& document) {
    banner = document;
    titleText->SetText(banner["title"].AsString());
    descriptionText->SetText(banner["description"].AsString());
    link = banner["link"].AsString();
    StartCountdown(banner);
}

void LobbyBannerTileItem::OnClick() {
    TileLinks::Follow(link, spinner);
}

}  // namespace zelto
