#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

namespace zelto {

/// Sizes and places the children of its node. It passes over inactive ones and those that ignore the layout.
class LayoutGroup : public Widget {
public:
    static void Describe(Fields<LayoutGroup>& layout);

    const Insets& Padding() const { return padding; }
    void SetPadding(Insets value) { ChangeLayout(padding, value); }
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { ChangeLayout(spacing, value); }

    virtual float MeasureWidth() = 0;
    virtual float MeasureHeight(float width) = 0;
    virtual void Arrange() = 0;

protected:
    void OnAttach() override;
    void OnEnable() override { GetRect().InvalidateLayout(); }

    std::vector<RectTransform*> Items() const;
    /// The padding of opposite sides, added up.
    Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    float Gaps(size_t items) const { return items ? spacing * static_cast<float>(items - 1) : 0; }

private:
    Insets padding;
    float spacing = 0;
};

/// Preferred sizes with the margins around them.
float OuterWidth(RectTransform& item);
float OuterHeight(RectTransform& item, float outerWidth);
/// Places an item inside its margins.
void PlaceOuter(RectTransform& item, Vec2 topLeft, Vec2 outerSize);

/// Lines its children up along one axis.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayoutGroup>& layout);

    /// Where children go across the line.
    void SetAlign(Alignment value) { ChangeLayout(align, value); }
    /// Where the line goes when nothing grows to fill the room.
    void SetJustify(Alignment value) { ChangeLayout(justify, value); }

    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    void Arrange() override;

protected:
    LinearLayoutGroup(Axis axis, Alignment align) : axis(axis), align(align) {}

private:
    using ItemList = std::vector<RectTransform*>;

    /// The outer sizes of the items in a room of that width, with the heights that they prefer.
    std::vector<Vec2> Measure(const ItemList& items, float width) const;
    /// Grows or squeezes the items along the line until they fill `room`, as far as they let it.
    void ShareOut(const ItemList& items, std::vector<Vec2>& sizes, float room) const;
    float LineLength(const std::vector<Vec2>& sizes) const;
    Alignment AlignmentOf(const RectTransform& item) const;

    Axis axis;
    Alignment align;
    Alignment justify = Alignment::Start;
};

/// `Column` in layouts.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(kVertical, Alignment::Stretch) {}
};

/// `Row` in layouts.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal, Alignment::Center) {}
};

/// `Grid` in layouts: fills rows of equally wide cells from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayoutGroup>& layout);

    int Columns() const { return columns; }
    void SetColumns(int count) { ChangeLayout(columns, std::max(count, 1)); }
    /// A width of 0 shares the grid's width out; a height of 0 is that of the row's tallest child.
    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { ChangeLayout(cellSize, value); }
    void SetCellHeight(float height) { SetCellSize({cellSize.x, height}); }

    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    void Arrange() override;

private:
    float CellWidth(float width) const;
    std::vector<float> RowHeights(float cellWidth) const;

    int columns = 2;
    Vec2 cellSize{0};
};

}  // namespace zelto
