/*
 * Fills a promotion from its competition record, counts its time down as text and follows its link
 * on a tap. `Fill` reads the record and keeps `promoID` and `link` for `OnClick`. The countdown
 * that it starts calls `ShowTimeLeft`, which writes a clock text in place of the base's update of
 * the timer bar.
 */
#include "app/lobby/tiles/LobbyPromoTileItem.h"

#include "app/common/tiles/NameTags.h"
#include "app/lobby/LobbyScreen.h"
#include "app/lobby/tiles/TileLinks.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "foundation/TextUtils.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"

namespace zelto {

void LobbyPromoTileItem::Describe(Fields<LobbyPromoTileItem>& layout) {
    layout.Include<LobbyTile>();
    layout.Required("gameNameText", &LobbyPromoTileItem::gameNameText);
    layout.Required("gameDescText", &LobbyPromoTileItem::gameDescText);
    layout.Required("timerText", &LobbyPromoTileItem::timerText);
    layout.Required("spinner", &LobbyPromoTileItem::spinner);
    layout.Required("refreshButton", &LobbyPromoTileItem::refreshButton);
    layout.Handler("OnClick", &LobbyPromoTileItem::OnClick);
}

void LobbyPromoTileItem::Fill() {
    const auto& header = Wexor()->header;
    promoID = NameTags::PromoID(header.name);
    link = TileLinks::Find(header.description);
    gameNameText->SetText(NameTags::DisplayName(header.name));
    // Cuts the bracketed link out of the shown text, so `link` must have been found by now.
    gameDescText->SetText(Strings::Replace(header.description, "[" + link + "]", ""));
    StartCountdown(header.competitionStartOn, header.competitionEndOn);
}

void LobbyPromoTileItem::ShowTimeLeft(DateTime /*start*/, DateTime end) {
    // The second that is running does not count.
    timerText->SetText(TextUtils::ToClockText(end - DateTime::UtcNow() - TimeSpan::FromSeconds(1)));
}

void LobbyPromoTileItem::OnClick() {
    if (LobbyScreen::AskToVerify()) return;
    // The link is opened first and the tap reported after it. An empty link opens nothing, but the
    // tap is still reported.
    TileLinks::Follow(link, spinner);
    const auto& header = Wexor()->header;
    MixpanelWrapper::I().OnPromoTileTappedViewed(UserData::I().UserID(), UserData::I().PlatformSignIn(),
                                                 NameTags::DisplayName(header.name), header.userHref, promoID);
}

}  // namespace zelto
