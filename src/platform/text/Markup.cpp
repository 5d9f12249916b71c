/*
 * Splits a tagged string into plain text and runs of equal style. Parser scans from one `<` to the
 * next and hands each candidate tag to Apply, which changes the open styles through Open and Close
 * or refuses the tag. Append copies text out and stamps it with the styles open at that moment, so
 * the text before a tag must be appended before the tag is applied. A refused tag changes no state
 * and goes out with the text that follows it.
 */
#include "platform/text/Markup.h"

#include "platform/core/Strings.h"

#include <glib.h>

#include <algorithm>
#include <charconv>

#include "platform/core/ColorText.h"

namespace zelto {
namespace {

constexpr float kLeastScale = 0.05f, kGreatestScale = 10;

std::optional<std::uint32_t> ParseWhole(std::string_view digits, int base) {
    std::uint32_t value = 0;
    // Digits must fill the whole view: an empty one, a sign, a `0x` or a value beyond 32 bits
    // yields nothing.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

std::optional<float> ParseScale(std::string_view value) {
    // "150%" gives 1.5 and "1%" is raised to 0.05, but "150" and "12.5%" give nothing.
    const auto percent = value.ends_with('%') ? ParseWhole(value.substr(0, value.size() - 1), 10) : std::nullopt;
    if (!percent) return std::nullopt;
    return std::clamp(static_cast<float>(*percent) / 100, kLeastScale, kGreatestScale);
}

/// The character for a code point of the private use area, or a name of lower-case letters, digits and underscores,
/// which the font turns into a glyph. Nothing for anything else: an unbreakable run with places to break in it trips
/// the line breaker.
std::optional<std::string> IconText(std::string_view value) {
    // Hex digits are tried first, yet a name such as "face" still works: 0xFACE lies beyond
    // 0xF8FF, so it falls through to the name test.
    if (const auto code = ParseWhole(value, 16); code && *code >= 0xE000 && *code <= 0xF8FF) {
        char bytes[6];
        return std::string(bytes, g_unichar_to_utf8(*code, bytes));
    }
    const bool name = !value.empty() && std::ranges::all_of(value, [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '_';
    });
    return name ? std::optional(std::string(value)) : std::nullopt;
}

/// Takes a value out of its quotes, if it has any, and drops a slash that follows them.
std::string_view Unquoted(std::string_view value) {
    // The value `"x"/` becomes `x`, but an unquoted `x/` keeps its slash.
    if (value.ends_with("\"/")) value.remove_suffix(1);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

template <class T>
bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
std::optional<T> Top(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
}

template <class T>
void Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
}

class Parser {
public:
    Markup Parse(std::string_view source) {
        std::size_t textBegin = 0;
        for (std::size_t open = source.find('<'); open != source.npos; open = source.find('<', open + 1)) {
            const std::size_t close = source.find_first_of("<>", open + 1);
            // Another `<` before the `>` makes this one plain text, and the search goes on from
            // the next.
            if (close == source.npos || source[close] != '>') continue;
            Append(source.substr(textBegin, open - textBegin));
            textBegin = Apply(source.substr(open + 1, close - open - 1)) ? close + 1 : open;
        }
        Append(source.substr(textBegin));
        return std::move(markup);
    }

private:
    /// False for what is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        const std::size_t equals = tag.find('=');
        if (equals != tag.npos) return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        // Counts, not flags: after two openings and one closing, the text is still bold.
        bold += tag == "b";
        italic += tag == "i";
        return tag == "b" || tag == "i";
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") return Push(colors, ParseHexColor(value));
        if (name == "size") return Push(scales, ParseScale(value));
        if (name == "icon") {
            const auto text = IconText(value);
            if (text) Append(*text, true);
            return text.has_value();
        }
        // Links do not nest: a second one replaces the first, and one closing tag ends both.
        if (name == "link") link = value;
        return name == "link";
    }

    bool Close(std::string_view name) {
        if (name == "b") {
            bold = std::max(bold - 1, 0);
        } else if (name == "i") {
            italic = std::max(italic - 1, 0);
        } else if (name == "color") {
            Pop(colors);
        } else if (name == "size") {
            Pop(scales);
        } else if (name == "link") {
            link.reset();
        } else {
            return false;
        }
        return true;
    }

    void Append(std::string_view text, bool icon = false) {
        // Skipping empty text keeps out runs of no length, as between two adjacent tags.
        if (text.empty()) return;
        const std::size_t begin = markup.text.size();
        markup.text += text;
        markup.runs.push_back(
            {begin, markup.text.size(), bold > 0, italic > 0, icon, Top(scales).value_or(1), Top(colors), link});
    }

    Markup markup;
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> scales;
    std::optional<std::string> link;
};

}  // namespace

Markup Markup::Parse(std::string_view source) {
    return Parser().Parse(source);
}

Markup Markup::Plain(std::string_view source) {
    return {std::string(source), {{.end = source.size()}}};
}

// Parse meets the `<` of the pair right after the first one, leaves the first as text and drops
// the pair.
std::string Markup::Escape(std::string_view text) {
    // No tag holds a second "<", and the empty pair shows nothing.
    return Strings::Replace(text, "<", "<<i></i>");
}

const Markup::Run* Markup::RunAt(std::size_t offset) const {
    // Relies on ascending ends: with runs ending at 3 and 5, offset 3 falls in the second and 5 in
    // none.
    const auto run = std::partition_point(runs.begin(), runs.end(), [&](const Run& one) { return one.end <= offset; });
    return run == runs.end() ? nullptr : &*run;
}

}  // namespace zelto
