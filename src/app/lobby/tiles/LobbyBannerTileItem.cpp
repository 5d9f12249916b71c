/*
 * Shows a banner's texts and opens its link on a tap. `Fill` takes name, text and link from a
 * competition, while `FillFromDocument` takes them from a banner document, keeps that document for
 * `Banner` and starts a countdown. Both must set `link`, which `OnClick` follows.
 */
#include "app/lobby/tiles/LobbyBannerTileItem.h"

#include "app/common/tiles/NameTags.h"
#include "app/lobby/tiles/TileLinks.h"
#include "platform/core/Strings.h"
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
    // A store banner says what it is and where it leads in the words of its competition, as a promotion does.
    const auto& header = Wexor()->header;
    // The link is found before the text is cut, because it names the bracketed part to remove:
    // "Win big [x]" with the link x becomes "Win big", where `Trim` drops the space left over.
    link = TileLinks::Find(header.description);
    titleText->SetText(NameTags::DisplayName(header.name));
    descriptionText->SetText(Strings::Trim(Strings::Replace(header.description, "[" + link + "]", "")));
}

void LobbyBannerTileItem::FillFromDocument(const Json& document) {
    banner = document;
    titleText->SetText(banner["title"].AsString());
    descriptionText->SetText(banner["description"].AsString());
    link = banner["link"].AsString();
    // At the end of this countdown `SetTimeout` destroys the node. `Fill` starts none.
    StartCountdown(banner);
}

void LobbyBannerTileItem::OnClick() {
    TileLinks::Follow(link, spinner);
}

}  // namespace zelto
