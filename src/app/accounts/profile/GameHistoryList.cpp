/*
 * Merges the stored competition records once, at creation, and sorts them and sums the prizes for
 * the header labels. Each enabling or press of the load button then only changes how many of the
 * sorted games have a visible row. Row i stands for `games[i]` for as long as the list lives, so
 * `games` must not be reordered after creation.
 */
#include "app/accounts/profile/GameHistoryList.h"

#include <algorithm>

#include "app/common/GameHistoryUtils.h"
#include "app/common/catalogue/CompetitonWexors.h"
#include "app/common/tiles/NameTags.h"
#include "foundation/TextUtils.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"
#include "server/records/Collection.h"

namespace zelto {
namespace {

// A missing or unreadable date becomes the earliest one, which puts that game at the end of the
// descending sort.
DateTime TimeOf(const Json& game) {
    return DateTime::Parse(game["updated_at"].AsString()).value_or(DateTime::Min());
}

}  // namespace

void GameHistoryItem::Describe(Fields<GameHistoryItem>& layout) {
    layout.Required("nameText", &GameHistoryItem::nameText);
    layout.Required("winText", &GameHistoryItem::winText);
}

void GameHistoryItem::Init(const std::string& name, float win) {
    nameText->SetText(NameTags::DisplayName(name));
    winText->SetText(TextUtils::MoneyToSpecialFormat(win));
}

void GameHistoryList::Describe(Fields<GameHistoryList>& layout) {
    layout.Required("gamesPlayedText", &GameHistoryList::gamesPlayedText);
    layout.Required("winningsText", &GameHistoryList::winningsText);
    layout.Required("container", &GameHistoryList::container);
    layout.Required("loadMoreButton", &GameHistoryList::loadMoreButton);
    layout.Required("noHistoryText", &GameHistoryList::noHistoryText);
    layout.Required("itemTemplate", &GameHistoryList::itemTemplate);
    layout.Handler("OnButtonLoadMoreClicked", &GameHistoryList::OnButtonLoadMoreClicked);
}

void GameHistoryList::OnCreate() {
    games = GameHistoryUtils::MergeGameHistory(ZeltoBuilder::ObjectsOf(CompetitonWexors::GameHistoryJson()));
    // A stable sort keeps games with equal times in their merged order.
    std::ranges::stable_sort(games, std::greater(), TimeOf);
    float total = 0;
    for (const Json& game : games) total += game["prize"].AsFloat();

    gamesPlayedText->SetText(ToText(games.size()));
    winningsText->SetText(TextUtils::MoneyToSpecialFormat(total));
    noHistoryText->SetActive(games.empty());
}

void GameHistoryList::ShowRows(std::size_t count) {
    // With 10 games the first page shows 7; the next press asks for 14, which is cut to 10 and
    // hides the button.
    shownCount = std::min(count, games.size());
    while (items.size() < shownCount) {
        const Json& game = games[items.size()];
        items.emplace_back(itemTemplate.Instantiate<GameHistoryItem>(*container));
        items.back()->Init(game["wexor"]["text"].AsString(), game["prize"].AsFloat());
    }
    // Surplus rows are hidden, not destroyed, so going back to the first page and forward again
    // reuses them.
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->GetNode().SetActive(i < shownCount);
    loadMoreButton->SetActive(shownCount < games.size());
}

}  // namespace zelto
