#include "app/competitions/leaderboards/ArcadeLeaderboardItem.h"

#include "app/competitions/leaderboards/BoardList.h"
#include "platform/core/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {
namespace {

constexpr int kMostPlaces = 100;

}  // namespace

std::vector<Json> ArcadeLeaderboardItem::EntriesOf(const Json& reply) {
    const Json board = reply["leaderboard"];
    std::vector<Json> entries;
    for (int place = 1; place <= kMostPlaces && board.Has(ToText(place)); ++place) {
        entries.push_back(board[ToText(place)]);
    }
    return entries;
}

std::vector<ArcadeLeaderboardItem*> ArcadeLeaderboardItem::ShowEntries(BoardList& list,
                                                                       const std::vector<Json>& entries) {
    std::vector<std::string> names;
    for (const Json& entry : entries) names.push_back(entry["userName"].AsString());

    const auto rows = list.Show<ArcadeLeaderboardItem>(names);
    for (int position = 0; position < std::ssize(rows); ++position) {
        rows[position]->Init(position + 1, entries[position]);
    }
    return rows;
}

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
    tierText->SetText(Format("Tier {0}", number));
}

void ArcadeTournamentLeaderboardItem::SetTierEmpty() {
    tierIcon->SetSprite(nullptr);
    tierText->SetText("");
}

}  // namespace zelto
