/*
 * Fills one board row from a reply's entry, and lets a tournament's row add or clear a prize tier
 * next to it.
 */
#include "app/competitions/leaderboards/ArcadeLeaderboardItem.h"

#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {

void ArcadeLeaderboardItem::Init(int place, const Json& entry) {
    ShowResult(place, ToText(entry["score"].AsInt()));
    SetUserName(entry["userName"].AsString());
    SetAvatar(entry["avatarUrl"].AsString());
}

void ArcadeTournamentLeaderboardItem::Describe(Fields<ArcadeTournamentLeaderboardItem>& layout) {
    layout.Include<BoardRow>();
    layout.Required("tierIcon", &ArcadeTournamentLeaderboardItem::tierIcon);
    layout.Required("tierText", &ArcadeTournamentLeaderboardItem::tierText);
}

void ArcadeTournamentLeaderboardItem::SetTier(int number, SpritePtr icon) {
    tierIcon->SetSprite(std::move(icon));
    tierText->SetText(Format(Localization::GetString("lbl_board_tier"), number));
}

// Rows are reused by later showings, so a row whose place has no tier must drop the icon and text
// it may still hold.
void ArcadeTournamentLeaderboardItem::SetTierEmpty() {
    tierIcon->SetSprite(nullptr);
    tierText->SetText("");
}

}  // namespace zelto
