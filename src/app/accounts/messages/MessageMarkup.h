#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Maths.h"

namespace zelto::MessageMarkup {

/// A paragraph or a picture of a message.
struct Block {
    bool operator==(const Block&) const = default;

    /// A label's rich text, in which the links and the sender's bold, italic, colours and sizes are markup, and
    /// every other tag is shown as it is written. Empty for a picture.
    std::string text;
    std::string pictureUrl;
    /// Where a tap on the picture leads; may be empty.
    std::string link;
};

/// Splits a message's body at its pictures. It knows `<a href="..." text="...">`, `<a href="..." img="...">` and
/// `<image href="...">`, none of which is closed; one that lacks what it needs adds nothing.
std::vector<Block> Parse(std::string_view body, Color linkColor);

/// Reads the backslash escapes of regular expressions, which some senders add. A text with a bad one stays as it is.
std::string Unescape(const std::string& text);

}  // namespace zelto::MessageMarkup
