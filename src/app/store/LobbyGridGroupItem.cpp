/*
 * Arranges store tiles in a grid of square cells and titles the group by what it sells. SetTiles
 * fixes the order, the column count and the heading once, from tags in the competitions' names.
 * The cell size is worked out again in each late update, so it follows the list's width.
 */
#include "app/store/LobbyGridGroupItem.h"

#include "app/common/tiles/LobbyTileForm.h"
#include "app/store/StorePurchaseTiles.h"
#include "app/store/StoreTags.h"
#include "foundation/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "server/backend/GamesparksCurrencyHelper.h"

namespace zelto {
namespace {

constexpr float kShareOfList = 0.9f;

using Heading = std::pair<std::string_view, std::string_view>;
constexpr Heading kHeadings[] = {
    {GamesparksCurrencyHelper::kTokenCode, "lbl_store_tokens"},
    {GamesparksCurrencyHelper::kTicketCode, "lbl_store_tickets"},
    {GamesparksCurrencyHelper::kExtraLifeCode, "lbl_store_lives"},
};

// Tiles must carry a grid tag in their competition's name; value() throws without one.
StoreTags::GridPlace PlaceOf(const LobbyTile* tile) {
    return StoreTags::GridPlaceOf(tile->Wexor()->header.name).value();
}

// A tile that is no purchase tile counts as selling nothing.
std::string CurrencySoldBy(const LobbyTile* tile) {
    const auto* seller = dynamic_cast<const StorePurchaseTile*>(tile);
    return seller ? seller->SoldCurrency() : "";
}

}  // namespace

void LobbyGridGroupItem::Describe(Fields<LobbyGridGroupItem>& layout) {
    layout.Required("gridLayoutGroup", &LobbyGridGroupItem::gridLayoutGroup);
    layout.Required("headingText", &LobbyGridGroupItem::headingText);
}

void LobbyGridGroupItem::SetTiles(std::vector<LobbyTile*> tiles) {
    std::ranges::stable_sort(tiles, {}, [](const LobbyTile* tile) {
        const StoreTags::GridPlace place = PlaceOf(tile);
        return std::pair(place.row, place.column);
    });
    int columns = 1;
    for (LobbyTile* tile : tiles) {
        columns = std::max(columns, PlaceOf(tile).column);
        tile->Form().SetGrid(true);
        tile->GetNode().SetParent(&gridLayoutGroup->GetNode());
        // Moving each tile to the end in sorted order makes the sibling order match the tags.
        tile->GetNode().SetAsLastSibling();
    }
    // With tags at row 1 columns 1 and 3, and row 2 column 1, there are three columns, and the row
    // 2 tile moves up into the first row's third cell.
    gridLayoutGroup->SetColumns(columns);
    ShowHeading(tiles);
}

void LobbyGridGroupItem::ShowHeading(const std::vector<LobbyTile*>& tiles) {
    // Two token tiles get the token heading; a token tile beside a ticket tile fits no row, and
    // the heading is hidden.
    const auto heading = std::ranges::find_if(kHeadings, [&tiles](const Heading& row) {
        return std::ranges::all_of(tiles, [&row](const LobbyTile* tile) { return CurrencySoldBy(tile) == row.first; });
    });
    headingText->SetActive(heading != std::end(kHeadings));
    if (heading != std::end(kHeadings)) headingText->SetText(Localization::GetString(heading->second));
}

void LobbyGridGroupItem::OnEnable() {
    // A list that has never been shown has no width yet.
    GetRect().ParentRect()->ParentRect()->ParentRect()->RebuildLayout();
}

void LobbyGridGroupItem::TryUpdateSize() {
    const float width = kShareOfList * GetRect().ParentRect()->ParentRect()->Width();
    const auto columns = static_cast<float>(gridLayoutGroup->Columns());
    // For a list 1000 wide, a spacing of 30 and 3 columns, the side is (900 - 60) / 3 = 280. The
    // floor of 1 keeps the size positive while the list has no width.
    const float side = std::max((width - gridLayoutGroup->Spacing() * (columns - 1)) / columns, 1.0f);
    gridLayoutGroup->SetCellSize(Vec2(side));
}

}  // namespace zelto
