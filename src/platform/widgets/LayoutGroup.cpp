/*
 * Measures and places the children of a node in a line or a grid. Sizes passed around are outer
 * ones, margins included, until `PlaceOuter` takes the margins off again. Widths are settled
 * before heights, because an item's height is asked for at a given width. Arranging repeats the
 * measurement for the actual rectangle, then walks the items in order. The line layout indexes
 * vectors by `axis`, so the same code serves rows and columns.
 */
#include "platform/widgets/LayoutGroup.h"

namespace zelto {
namespace {

Vec2 MarginSize(const RectTransform& item) {
    const Insets& margin = item.Hints().margin;
    return {margin.left + margin.right, margin.top + margin.bottom};
}

// Negative room is allowed: items 20 too long start at -10 when centred, and so overflow equally
// on both sides.
float OffsetFor(Alignment alignment, float spareRoom) {
    return alignment == Alignment::Center ? spareRoom / 2 : alignment == Alignment::End ? spareRoom : 0;
}

}  // namespace

float OuterWidth(RectTransform& item) {
    return item.PreferredWidth() + MarginSize(item).x;
}

float OuterHeight(RectTransform& item, float outerWidth) {
    const Vec2 margins = MarginSize(item);
    return item.PreferredHeight(outerWidth - margins.x) + margins.y;
}

// Positions count from the top left corner, with y growing downwards.
void PlaceOuter(RectTransform& item, Vec2 topLeft, Vec2 outerSize) {
    const Insets& margin = item.Hints().margin;
    item.PlaceInGroup(topLeft + Vec2(margin.left, margin.top), outerSize - MarginSize(item));
}

void LayoutGroup::OnAttach() {
    Widget::OnAttach();
    GetRect().attached.group = this;
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items = GetRect().ChildRects();
    std::erase_if(items, [](const RectTransform* child) { return !child->IsInFlow(); });
    return items;
}

Alignment LinearLayoutGroup::AlignmentOf(const RectTransform& item) const {
    const Alignment wanted = item.Hints().alignSelf.value_or(align);
    // Stretching would override a size fixed across the line, so such an item is centred instead.
    return wanted == Alignment::Stretch && item.Hints().size[1 - axis] ? Alignment::Center : wanted;
}

float LinearLayoutGroup::LineLength(const std::vector<Vec2>& sizes) const {
    float length = Gaps(sizes.size());
    for (const Vec2 size : sizes) length += size[axis];
    return length;
}

float LinearLayoutGroup::MeasureWidth() {
    const ItemList items = Items();
    float sum = Gaps(items.size()), widest = 0;
    for (RectTransform* item : items) {
        sum += OuterWidth(*item);
        widest = std::max(widest, OuterWidth(*item));
    }
    return (axis == kHorizontal ? sum : widest) + PaddingSize().x;
}

float LinearLayoutGroup::MeasureHeight(float width) {
    const auto sizes = Measure(Items(), width - PaddingSize().x);
    float tallest = 0;
    for (const Vec2 size : sizes) tallest = std::max(tallest, size.y);
    return (axis == kVertical ? LineLength(sizes) : tallest) + PaddingSize().y;
}

std::vector<Vec2> LinearLayoutGroup::Measure(const ItemList& items, float width) const {
    std::vector<Vec2> sizes(items.size(), Vec2(0));
    for (size_t index = 0; index < items.size(); ++index) {
        RectTransform& item = *items[index];
        const LayoutHints& hints = item.Hints();
        if (hints.size[kHorizontal]) {
            sizes[index].x = OuterWidth(item);
        } else if (axis == kVertical) {
            // Without stretching, an item in a column keeps its own width, but no more than the
            // column has.
            sizes[index].x = AlignmentOf(item) == Alignment::Stretch ? width : std::min(width, OuterWidth(item));
        } else {
            // Those that grow start from nothing, so that equal shares give equal widths.
            sizes[index].x = hints.grow > 0 ? hints.minSize.x + MarginSize(item).x : OuterWidth(item);
        }
    }
    // Must precede the heights: an item that gains or loses width here may wrap differently.
    if (axis == kHorizontal) ShareOut(items, sizes, width);
    for (size_t index = 0; index < items.size(); ++index) sizes[index].y = OuterHeight(*items[index], sizes[index].x);
    return sizes;
}

// Spreads the difference between the room and the line over the items. With 100 to spare and
// `grow` of 1 and 3, they gain 25 and 75. When 60 is lacking, items give way in proportion to what
// they have above their minimum: with 100 and 50 above it, the share is -60 / 150 = -0.4 and they
// lose 40 and 20.
void LinearLayoutGroup::ShareOut(const ItemList& items, std::vector<Vec2>& sizes, float room) const {
    const float spare = room - LineLength(sizes);
    const auto weightOf = [&](size_t index) {
        const LayoutHints& hints = items[index]->Hints();
        if (spare >= 0) return hints.grow;
        // A fixed size never yields. In a row the others do; in a column only those that grow, so
        // the rest keep their measured height.
        const bool yields = !hints.size[axis] && (axis == kHorizontal || hints.grow > 0);
        return yields ? std::max(sizes[index][axis] - hints.minSize[axis], 0.0f) : 0;
    };
    float total = 0;
    for (size_t index = 0; index < items.size(); ++index) total += weightOf(index);
    if (total <= 0) return;
    // At -1 an item has given up all it has above its minimum; beyond that the line overflows.
    const float share = std::max(spare / total, -1.0f);
    // The weight is computed anew from `sizes`, which works because each entry is read before it
    // is changed and no other entry is looked at.
    for (size_t index = 0; index < items.size(); ++index) sizes[index][axis] += share * weightOf(index);
}

void LinearLayoutGroup::Arrange() {
    const ItemList items = Items();
    const Vec2 room = GetRect().Size() - PaddingSize();
    auto sizes = Measure(items, room.x);
    // A row has shared out its widths in `Measure`; the height a column may fill is known only
    // here.
    if (axis == kVertical) ShareOut(items, sizes, room.y);

    const int across = 1 - axis;
    // Takes effect only if room is left over or lacking after the sharing.
    float along = OffsetFor(justify, room[axis] - LineLength(sizes));
    for (size_t index = 0; index < items.size(); ++index) {
        const Alignment alignment = AlignmentOf(*items[index]);
        Vec2 size = sizes[index], place;
        if (alignment == Alignment::Stretch) size[across] = room[across];
        place[axis] = along;
        place[across] = OffsetFor(alignment, room[across] - size[across]);
        PlaceOuter(*items[index], place + Vec2(Padding().left, Padding().top), size);
        along += size[axis] + Spacing();
    }
}

float GridLayoutGroup::CellWidth(float width) const {
    // A width of 320 with 20 of padding, 30 of gaps and 3 columns gives cells of 270 / 3 = 90.
    return cellSize.x > 0 ? cellSize.x : (width - PaddingSize().x - Gaps(columns)) / static_cast<float>(columns);
}

std::vector<float> GridLayoutGroup::RowHeights(float cellWidth) const {
    const auto items = Items();
    // Rounds up, so 7 items in 3 columns make (7 + 2) / 3 = 3 rows. `columns` must be at least 1.
    std::vector<float> heights((items.size() + columns - 1) / columns, cellSize.y);
    // A fixed cell height skips the loop; otherwise each row is as tall as its tallest item.
    for (size_t index = 0; cellSize.y <= 0 && index < items.size(); ++index) {
        heights[index / columns] = std::max(heights[index / columns], OuterHeight(*items[index], cellWidth));
    }
    return heights;
}

float GridLayoutGroup::MeasureWidth() {
    float widest = cellSize.x;
    if (widest <= 0) {
        for (RectTransform* item : Items()) widest = std::max(widest, OuterWidth(*item));
    }
    return widest * static_cast<float>(columns) + Gaps(columns) + PaddingSize().x;
}

float GridLayoutGroup::MeasureHeight(float width) {
    const auto heights = RowHeights(CellWidth(width));
    float height = Gaps(heights.size()) + PaddingSize().y;
    for (const float row : heights) height += row;
    return height;
}

void GridLayoutGroup::Arrange() {
    const auto items = Items();
    const float cellWidth = CellWidth(GetRect().Width());
    const auto heights = RowHeights(cellWidth);
    float top = Padding().top;
    for (size_t index = 0; index < items.size(); ++index) {
        const size_t row = index / columns, column = index % columns;
        // Moves down by the row just finished, since rows may differ in height.
        if (row > 0 && column == 0) top += heights[row - 1] + Spacing();
        const float left = Padding().left + static_cast<float>(column) * (cellWidth + Spacing());
        PlaceOuter(*items[index], {left, top}, {cellWidth, heights[row]});
    }
}

}  // namespace zelto
