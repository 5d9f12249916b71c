#include "platform/widgets/Label.h"

#include "platform/core/Strings.h"
#include "platform/graphics/DrawList.h"

namespace zelto {
namespace {

constexpr float kLeastShrunkSize = 0.55f;
/// In units of the reference canvas: three quarters of a caption, below which a text no longer reads on a phone. Text
/// that shrinks stops there, and wraps or is cut short instead.
constexpr float kLeastLegibleSize = 25;
/// In ems, with a little to spare.
constexpr float kLineHeight = 1.25f;
constexpr float kCaretWidth = 0.08f;
constexpr float kShadowDrop = 0.06f;
constexpr float kSelectionOpacity = 0.35f;

}  // namespace

void Label::SetText(std::string_view text) {
    if (!(uppercase ? block.SetText(Strings::ToUpper(text)) : block.SetText(text))) return;
    GetRect().InvalidateLayout();
    Redraw();
}

void Label::SetStyle(const TextStyle& style) {
    if (!block.SetStyle(style)) return;
    GetRect().InvalidateLayout();
    Redraw();
}

void Label::SetFontSize(float size) {
    Restyle(&TextStyle::size, size);
    if (Style().minSize > 0) SetShrinks(true);
}

void Label::SetMaxLines(int lines) {
    ChangeLayout(maxLines, lines);
    TextStyle style = Style();
    style.wrap = lines != 1;
    style.ellipsis = lines > 0;
    SetStyle(style);
}

void Label::SetShrinks(bool shrinks) {
    const float share = std::max(FontSize() * kLeastShrunkSize, kLeastLegibleSize);
    const float floor = std::min(minFontSize.value_or(share), FontSize());
    Restyle(&TextStyle::minSize, shrinks ? floor : 0);
}

void Label::SetMinFontSize(float size) {
    minFontSize = size;
    SetShrinks(true);
}

void Label::SetShadow(Color shadow) {
    Change(paint.shadowColor, shadow);
}

float Label::PreferredHeight() {
    GetRect().RebuildLayout();
    return MeasureHeight(GetRect().Width());
}

const TextBlock& Label::Block() {
    block.SetBox(GetRect().LocalRect());
    return block;
}

float Label::MeasureWidth() {
    // The spare unit keeps rounding in the layout from wrapping the last word.
    return Text().empty() ? 0 : std::ceil(block.PreferredWidth()) + 1;
}

float Label::MeasureHeight(float width) {
    const float height = std::ceil(block.PreferredHeight(width));
    if (maxLines <= 1) return height;
    return std::min(height, static_cast<float>(maxLines) * FontSize() * kLineHeight * Style().lineSpacing);
}

void Label::Draw(DrawList& list, float opacity) {
    paint.color = GetColor();
    paint.tint = Tint().WithAlpha(Tint().a * opacity);
    paint.shadowOffset = {0, -FontSize() * kShadowDrop};
    Block();
    if (selection) DrawSelection(list, opacity);
    if (!Text().empty()) block.Draw(list, paint);
}

void Label::DrawSelection(DrawList& list, float opacity) const {
    const auto [begin, end] = std::minmax(selection->anchor, selection->caret);
    for (const Rect& rect : block.SelectionRects(begin, end)) {
        list.DrawRect(rect, selection->color.WithAlpha(kSelectionOpacity * opacity));
    }
    if (!selection->showsCaret) return;
    Rect caret = block.CaretRect(selection->caret);
    caret.width = FontSize() * kCaretWidth;
    list.DrawRect(caret, selection->color.WithAlpha(opacity));
}

}  // namespace zelto
