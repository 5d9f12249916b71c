#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Maths.h"

namespace zelto {

/// A text without its tags, and the runs into which they divide it.
struct Markup {
    struct Run {
        /// Byte offsets into `text`.
        std::size_t begin = 0, end = 0;
        bool bold = false, italic = false, icon = false;
        float scale = 1;
        std::optional<Color> color;
        std::optional<std::string> link;
    };

    /// Unknown and malformed tags stay in the text, a closing tag with nothing to close is dropped, and an unclosed
    /// tag holds to the end. `source` must be valid UTF-8.
    static Markup Parse(std::string_view source);
    static Markup Plain(std::string_view source);
    /// Markup that shows `text` as it is written, for placing other people's words among tags.
    static std::string Escape(std::string_view text);

    /// Null past the end.
    const Run* RunAt(std::size_t offset) const;

    std::string text;
    /// In order and without gaps.
    std::vector<Run> runs;
};

}  // namespace zelto
