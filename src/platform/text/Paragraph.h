#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/text/Markup.h"
#include "platform/text/TextStyle.h"

struct _PangoFont;
struct _PangoLayout;

namespace zelto {

/// A typeface at the size of a `Paragraph`.
using FacePtr = std::shared_ptr<_PangoFont>;

struct PlacedGlyph {
    FacePtr face;
    std::uint32_t id = 0;
    /// On the baseline.
    Vec2 origin{0, 0};
    /// How many characters come before it.
    int character = 0;
    std::optional<Color> color;
};

/// Shapes and breaks a text at one fixed size, without hinting, so that the result can be scaled to any other.
/// Lengths are in ems, with the origin at the top left of the text and y up.
class Paragraph {
public:
    /// The size, in pixels, at which faces are loaded.
    static constexpr float kEmPixels = 64;

    /// Reads the system's font configuration and its caches, which the first paragraph would otherwise wait for. Any
    /// thread may call it, and it may run while paragraphs are made.
    static void PrepareFonts();

    /// How the lines are broken. The default leaves them as they are written.
    struct Limits {
        std::optional<float> width;
        /// With `ellipsis`, lines beyond this are dropped; without a height, each written line is cut to one.
        std::optional<float> height;
        bool ellipsis = false;
        bool splitWords = true;
    };

    /// Of the style, only font, alignment, spacings and `markup` count.
    Paragraph(std::string_view source, const TextStyle& style);

    const Markup& Content() const { return markup; }
    void Break(const Limits& limits);

    Rect Bounds() const;
    int LineCount() const;
    bool IsTruncated() const;
    bool HasMissingGlyphs() const;
    std::vector<PlacedGlyph> Glyphs() const;

    /// The offset of the character under the point, if there is one.
    std::optional<std::size_t> CharacterAt(Vec2 point) const;
    std::size_t CaretNear(Vec2 point) const;
    Rect CaretRect(std::size_t offset) const;
    /// The next caret position in `direction`, which is 1 or -1.
    std::size_t Step(std::size_t offset, int direction) const;
    std::vector<Rect> Cover(std::size_t begin, std::size_t end) const;

private:
    /// The start of the character that holds the byte at `offset`, or the end of the text.
    int Boundary(std::size_t offset) const;

    Markup markup;
    std::unique_ptr<_PangoLayout, void (*)(void*)> layout;
};

}  // namespace zelto
