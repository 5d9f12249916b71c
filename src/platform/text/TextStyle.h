#pragma once

#include <optional>
#include <string>

#include "platform/core/Maths.h"

namespace zelto {

/// An installed typeface. Characters that it lacks, emoji among them, come from others.
struct Font {
    static constexpr int kRegular = 400, kMedium = 500, kSemiBold = 600, kBold = 700, kExtraBold = 800;

    /// Glyph icons: the text is an icon's name ("arrow_back") or its character.
    static Font Icons() { return {"Material Icons"}; }
    bool operator==(const Font&) const = default;

    std::string family = "Inter";
    int weight = kRegular;
    bool italic = false;
};

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// All that decides where the glyphs go. Lengths are in the units of whatever shows the text.
struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    Font font;
    /// The height of an em.
    float size = 39;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the box's width: between words, or inside one that is too long.
    bool wrap = true;
    /// Above 0, text that does not fit its box shrinks, at most to this size.
    float minSize = 0;
    /// Text that does not fit its box (after shrinking) ends in "…". Otherwise it spills over.
    bool ellipsis = false;
    /// Reads `<b>`, `<i>`, `<color=#RRGGBB>`, `<size=60%>`, `<link="...">` and `<icon=name>` (or `<icon=e5cd>`, with
    /// no closing tag). Other tags show as they are written. Switch it off for what players wrote.
    bool markup = true;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;
    /// Added between letters, in ems.
    float letterSpacing = 0;
};

/// How laid-out text is coloured; changing it costs nothing.
struct TextPaint {
    bool operator==(const TextPaint&) const = default;

    /// A `<color>` tag replaces all of it but its alpha. Emoji take only its alpha.
    Color color = Color::White();
    /// Makes each line a gradient from `color` at its top to this.
    std::optional<Color> bottomColor;
    /// Multiplies everything, tags and emoji too.
    Color tint = Color::White();
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0, 0};
    /// Characters after this many keep their room but are not drawn.
    std::optional<int> maxVisibleCharacters;
};

}  // namespace zelto
