#pragma once

#include <optional>
#include <string>

#include "platform/text/TextBlock.h"
#include "platform/widgets/Graphic.h"

namespace zelto {

/// Rich text in a canvas. It takes no touches unless asked to.
class Label final : public Graphic {
public:
    /// What an input field marks in its label: byte offsets, equal when nothing is selected.
    struct Selection {
        bool operator==(const Selection&) const = default;

        size_t anchor = 0, caret = 0;
        Color color;
        bool showsCaret = true;
    };

    static void Describe(Fields<Label>& layout);
    Label() { SetRaycastTarget(false); }

    const std::string& Text() const { return block.Text(); }
    void SetText(std::string_view text);
    /// As shown, without tags.
    const std::string& PlainText() const { return block.PlainText(); }

    const TextStyle& Style() const { return block.Style(); }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return Style().size; }
    void SetFontSize(float size);
    void SetAlign(TextAlign align) { Restyle(&TextStyle::align, align); }
    void SetVerticalAlign(VerticalAlign align) { Restyle(&TextStyle::verticalAlign, align); }
    /// Switch it off for what players wrote.
    void SetMarkup(bool markup) { Restyle(&TextStyle::markup, markup); }
    /// Longer text ends in an ellipsis; 0 is no limit.
    void SetMaxLines(int lines);
    /// Lets text that does not fit get smaller, down to about half its size, and never below a legible size.
    void SetShrinks(bool shrinks);
    /// Lets it shrink down to this size and no further, where it is cut short instead if it has a limit of lines.
    void SetMinFontSize(float size);

    /// Each line runs from the label's colour at its top to this.
    void SetBottomColor(std::optional<Color> value) { Change(paint.bottomColor, value); }
    void SetShadow(Color shadow);
    void SetMaxVisibleCharacters(std::optional<int> count) { Change(paint.maxVisibleCharacters, count); }
    void SetSelection(std::optional<Selection> value) { Change(selection, value); }

    /// Both hold as soon as the text is set. The height is for the width that the layout gives the label.
    float PreferredWidth() const { return block.PreferredWidth(); }
    float PreferredHeight();
    /// The address of the link under a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint) { return Block().LinkAt(GetRect().ScreenToLocal(screenPoint)); }
    /// The text as laid out in the present rectangle.
    const TextBlock& Block();

    void Draw(DrawList& list, float opacity) override;
    float MeasureWidth() override;
    float MeasureHeight(float width) override;

private:
    template <class T>
    void Restyle(T TextStyle::*member, T value) {
        TextStyle style = Style();
        style.*member = value;
        SetStyle(style);
    }
    void DrawSelection(DrawList& list, float opacity) const;

    TextBlock block;
    TextPaint paint;
    std::optional<Selection> selection;
    int maxLines = 0;
    /// The floor for shrinking, in place of a share of the size.
    std::optional<float> minFontSize;
    bool uppercase = false;
};

}  // namespace zelto
