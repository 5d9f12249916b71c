#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextStyle.h"

namespace zelto {

class DrawList;
struct Affine;

/// A text laid out in a box, which every kind of label is made of. It is shaped when first needed after a change,
/// needs no drawing context, and is drawn from glyphs rasterised once for each size on screen.
///
/// Points and rectangles are in the box's space, y up. Offsets count bytes of `PlainText`.
class TextBlock {
public:
    TextBlock();
    TextBlock(const TextBlock& other);
    TextBlock& operator=(const TextBlock& other);
    ~TextBlock();

    /// The setters answer whether anything changed. Invalid UTF-8 shows as U+FFFD.
    const std::string& Text() const { return text; }
    bool SetText(std::string_view value);
    const TextStyle& Style() const { return style; }
    bool SetStyle(const TextStyle& value);
    /// Moving the box without resizing it costs nothing.
    const Rect& Box() const { return box; }
    bool SetBox(const Rect& value);

    /// The text as shown, without its tags.
    const std::string& PlainText() const;
    /// The width of the longest line when nothing wraps, at the full size.
    float PreferredWidth() const;
    /// The height at the full size when it wraps (if the style does) at `width`. An empty text has none.
    float PreferredHeight(float width) const;
    /// The size after shrinking to fit.
    float FittedSize() const;
    int LineCount() const;
    /// Whether it was cut short with an ellipsis.
    bool IsTruncated() const;
    /// The rectangle that the lines take up, which may be larger than the box.
    Rect Bounds() const;

    void Draw(DrawList& list, const TextPaint& paint = {}) const;

    /// The address of the `<link>` under the point.
    std::optional<std::string> LinkAt(Vec2 point) const;
    /// The caret position nearest to the point.
    std::size_t OffsetAt(Vec2 point) const;
    /// The caret before the character at `offset`: as high as its line, and without width.
    Rect CaretRect(std::size_t offset) const;
    /// The caret positions beside `offset`; an emoji or an accented letter is one step.
    std::size_t NextOffset(std::size_t offset) const;
    std::size_t PreviousOffset(std::size_t offset) const;
    /// Rectangles that cover the characters from `begin` up to `end`.
    std::vector<Rect> SelectionRects(std::size_t begin, std::size_t end) const;

private:
    struct Shaped;
    Shaped& Measured() const;
    Shaped& Fitted() const;
    /// From the ems of the fitted text to the box's space.
    Affine Placement() const;

    std::string text;
    TextStyle style;
    Rect box;
    mutable std::unique_ptr<Shaped> shaped;
};

/// Whether `Font::Icons` has an icon of this name.
bool IsIconName(std::string_view name);

}  // namespace zelto
