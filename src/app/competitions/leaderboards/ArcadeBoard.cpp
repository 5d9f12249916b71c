/*
 * Turns a leaderboard reply into list rows, keyed by user name and filled in place order. The
 * names must be shown before any row is looked up, because showing makes the rows that do not
 * exist yet.
 */
#include "app/competitions/leaderboards/ArcadeBoard.h"

#include "app/competitions/leaderboards/ArcadeLeaderboardItem.h"
#include "app/competitions/leaderboards/BoardList.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"

namespace zelto {
namespace {

constexpr int kMostPlaces = 100;

// The board is keyed by place as text, so one with "1", "2" and "4" gives two entries: the loop
// ends at the missing "3".
std::vector<Json> EntriesOf(const Json& board) {
    std::vector<Json> entries;
    for (int place = 1; place <= kMostPlaces && board.Has(ToText(place)); ++place) {
        entries.push_back(board[ToText(place)]);
    }
    return entries;
}

}  // namespace

void ArcadeBoard::Describe(Fields<ArcadeBoard>& layout) {
    layout.Required("gameNameText", &ArcadeBoard::gameNameText);
    layout.Required("scrollRect", &ArcadeBoard::scrollRect);
    layout.Required("itemContainer", &ArcadeBoard::itemContainer);
}

std::vector<ArcadeLeaderboardItem*> ArcadeBoard::GetArcadeItems() const {
    return itemContainer->GetItems<ArcadeLeaderboardItem>();
}

ArcadeLeaderboardItem* ArcadeBoard::GetArcadeItem(const std::string& userName) const {
    return itemContainer->GetItem<ArcadeLeaderboardItem>(userName);
}

std::vector<Json> ArcadeBoard::ShowBoard(const std::string& title, const Json& reply) {
    gameNameText->SetText(title);

    const std::vector<Json> entries = EntriesOf(reply["leaderboard"]);
    std::vector<std::string> names;
    for (const Json& entry : entries) names.push_back(entry["userName"].AsString());
    itemContainer->Show<ArcadeLeaderboardItem>(names);
    // Names and entries share an index. A name listed at places 2 and 5 has one row, which the
    // later entry fills, so it shows 5.
    for (int index = 0; index < std::ssize(entries); ++index) {
        GetArcadeItem(names[index])->Init(index + 1, entries[index]);
    }
    scrollRect->SetVerticalNormalizedPosition(1);
    return entries;
}

}  // namespace zelto
