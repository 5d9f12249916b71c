/*
 * Turns a raw message body into blocks for the message rows, and decodes backslash escapes. Parse
 * walks the body from tag to tag: the text between tags gathers in one paragraph with its style
 * tags kept, links are written into that paragraph, and a picture ends it. Unescape works apart
 * from this on code points, and its caller runs it before the body is parsed. No state outlives a
 * call.
 */
#include "app/accounts/messages/MessageMarkup.h"

#include <fmt/core.h>
#include <algorithm>
#include <optional>

#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/text/Markup.h"

namespace zelto::MessageMarkup {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// Offsets count from the start of the body, and `end` is one past the ">". An unset argument was
// not written, which differs from one written with an empty value.
struct Tag {
    bool isImage = false;
    std::size_t begin = 0, end = 0;
    std::optional<std::string> href, text, img;
};

/// Reads each `name="value"`; a slash before either quote is dropped, and the first of a name counts.
void ReadArguments(std::string_view arguments, Tag& tag) {
    const std::pair<std::string_view, std::optional<std::string>*> names[] = {
        {"href", &tag.href}, {"text", &tag.text}, {"img", &tag.img}};
    // After a value is read, the search goes on from its closing quote, so the "=" in
    // `href="a?text=1"` does not start another argument.
    for (std::size_t equals = arguments.find('='); equals != kNowhere; equals = arguments.find('=', equals + 1)) {
        const auto name = std::ranges::find_if(
            names, [&](const auto& one) { return arguments.substr(0, equals).ends_with(one.first); });
        // The comparison adds one when a slash stands before the quote. In `href=/"x/"` the "=" is
        // at 4 and the quote at 6; the value `x/` then loses its slash and becomes `x`.
        const std::size_t open = equals + 1 + arguments.substr(equals + 1).starts_with('/');
        if (name == std::end(names) || !arguments.substr(open).starts_with('"')) continue;
        const std::size_t close = arguments.find('"', open + 1);
        // Without a closing quote nothing more can be read, but the arguments found so far stay in
        // the tag.
        if (close == kNowhere) return;

        std::string_view value = arguments.substr(open + 1, close - open - 1);
        if (value.ends_with('/')) value.remove_suffix(1);
        if (!*name->second) *name->second = value;
        equals = close;
    }
}

/// A tag ends on the line that it begins on.
std::optional<Tag> FindTag(std::string_view body, std::size_t from) {
    for (std::size_t open = body.find('<', from); open != kNowhere; open = body.find('<', open + 1)) {
        const bool isImage = body.substr(open).starts_with("<image");
        if (!isImage && !body.substr(open).starts_with("<a")) continue;
        const std::size_t close = body.find_first_of(">\n", open);
        // With neither a ">" nor a line break ahead, no later tag could close either, so the
        // search ends.
        if (close == kNowhere) break;
        if (body[close] == '>') {
            Tag tag{.isImage = isImage, .begin = open, .end = close + 1};
            ReadArguments(body.substr(open, close - open), tag);
            return tag;
        }
        // The tag was cut off by a line break. The search resumes there, and the skipped
        // characters remain ordinary text for Parse.
        open = close;
    }
    return std::nullopt;
}

/// Bold, italic, a colour and a size, opened or closed: the label's own tags that a sender may write.
bool IsStyleTag(std::string_view tag) {
    // A closing tag has to be bare: `/color` passes, while `/color=red` becomes `color=red` and
    // fails the last test.
    if (tag.starts_with('/')) {
        tag.remove_prefix(1);
    } else if (tag.starts_with("color=") || tag.starts_with("size=")) {
        return true;
    }
    return tag == "b" || tag == "i" || tag == "color" || tag == "size";
}

/// Markup that shows `text` with its style tags in effect and every other "<" as it is written.
std::string KeepStyles(std::string_view text) {
    std::string kept;
    std::size_t from = 0;
    for (std::size_t open = text.find('<'); open != kNowhere; open = text.find('<', from)) {
        // Stopping at the next "<" too keeps a lone one from swallowing a real tag. In `1 < 2 <b>`
        // the first is escaped, the scan resumes right after it, and `<b>` is still recognised.
        const std::size_t close = text.find_first_of("<>", open + 1);
        const bool isStyle =
            close != kNowhere && text[close] == '>' && IsStyleTag(text.substr(open + 1, close - open - 1));
        kept += text.substr(from, open - from);
        kept += isStyle ? text.substr(open, close + 1 - open) : Markup::Escape("<");
        from = isStyle ? close + 1 : open + 1;
    }
    return kept += text.substr(from);
}

// The tag must have an href, which Parse checks first. A missing or empty text falls back to the
// href as the label. Each colour channel is clamped and becomes two hex digits: 0.2 gives 51,
// written as 33.
std::string InlineLink(const Tag& tag, Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    const std::string& label = tag.text && !tag.text->empty() ? *tag.text : *tag.href;
    return fmt::format(R"(<link="{}"/><color=#{:02X}{:02X}{:02X}><b>{}</b></color></link>)",
                       Strings::Replace(*tag.href, "<", "%3C"), byte(color.r), byte(color.g), byte(color.b),
                       Markup::Escape(label));
}

/// Takes from `least` to `most` digits off the front of `rest`.
std::optional<char32_t> TakeNumber(std::u32string_view& rest, std::size_t base, std::size_t least, std::size_t most) {
    constexpr std::u32string_view kDigits = U"0123456789abcdef";
    char32_t number = 0;
    std::size_t count = 0;
    for (; count < most && count < rest.size(); ++count) {
        const char32_t sign = rest[count];
        const std::size_t digit = kDigits.find(sign >= 'A' && sign <= 'F' ? sign - 'A' + 'a' : sign);
        // An unknown character gives the largest index, so this one test stops both at it and at a
        // digit too great for the base.
        if (digit >= base) break;
        number = static_cast<char32_t>(number * base + digit);
    }
    rest.remove_prefix(count);
    // Digits are used up even when there are too few. That does no harm, since Unescape then gives
    // up on the whole text.
    return count >= least ? std::optional(number) : std::nullopt;
}

/// Takes what follows a backslash off the front of `rest`; nothing for a bad escape.
std::optional<char32_t> TakeEscape(std::u32string_view& rest) {
    constexpr std::u32string_view kLetters = U"ntrfvaeb", kControls = U"\n\t\r\f\v\a\x1B\b";
    constexpr char32_t kControlBits = 0x1F, kByte = 0xFF;
    if (rest.empty()) return std::nullopt;
    const char32_t sign = rest.front();
    // The first digit is still in `rest`, so at least one is read and the result can be
    // dereferenced. `\101` gives 65, and `\777` gives 511, cut to 255.
    if (sign >= '0' && sign <= '7') return *TakeNumber(rest, 8, 1, 3) & kByte;

    rest.remove_prefix(1);
    if (sign == 'x') return TakeNumber(rest, 16, 2, 2);
    if (sign == 'u') return TakeNumber(rest, 16, 4, 4);
    if (sign == 'c' && !rest.empty() && rest.front() >= '@' && rest.front() <= 'z') {
        // Keeping the low five bits makes `\cJ` and `\cj` both 10, a line feed.
        const char32_t control = rest.front() & kControlBits;
        rest.remove_prefix(1);
        return control;
    }
    // The two strings are paired by position, so a letter added to one needs its control character
    // at the same place in the other.
    if (const std::size_t letter = kLetters.find(sign); letter != kNowhere) return kControls[letter];
    // Punctuation stands for itself, so `\.` is a dot. A letter, digit or underscore without a
    // meaning here is a bad escape.
    return sign == '_' || Strings::IsLetterOrDigit(sign) ? std::nullopt : std::optional(sign);
}

/// Joins the two halves of a UTF-16 pair, and replaces a half that is alone.
std::u32string JoinSurrogates(std::u32string_view units) {
    constexpr char32_t kHigh = 0xD800, kLow = 0xDC00, kHalves = 0x400, kFirstPair = 0x10000;
    // The subtraction is unsigned: a unit below the range wraps to a huge number and fails the
    // same comparison as one above it.
    const auto isIn = [&](std::size_t i, char32_t range) { return i < units.size() && units[i] - range < kHalves; };
    std::u32string joined;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isIn(i, kHigh) && isIn(i + 1, kLow)) {
            joined += kFirstPair + (units[i] - kHigh) * kHalves + (units[i + 1] - kLow);
            ++i;
        } else {
            joined += isIn(i, kHigh) || isIn(i, kLow) ? U'\uFFFD' : units[i];
        }
    }
    return joined;
}

}  // namespace

// `Hi<image href="u">bye` gives three blocks: the text "Hi", the picture "u" and the text "bye". A
// body without tags is one paragraph, and an empty body gives no blocks.
std::vector<Block> Parse(std::string_view body, Color linkColor) {
    std::vector<Block> blocks;
    std::string paragraph;
    const auto endParagraph = [&] {
        // The exchange leaves the paragraph empty for the text after a picture, and two pictures
        // in a row get no blank block between them.
        if (!paragraph.empty()) blocks.push_back({.text = std::exchange(paragraph, {})});
    };
    const auto addPicture = [&](const std::string& url, const std::string& link) {
        endParagraph();
        if (!url.empty()) blocks.push_back({.pictureUrl = url, .link = link});
    };

    std::size_t position = 0;
    while (const auto tag = FindTag(body, position)) {
        paragraph += KeepStyles(body.substr(position, tag->begin - position));
        position = tag->end;
        if (tag->isImage) {
            if (tag->href) addPicture(*tag->href, "");
        } else if (tag->img) {
            addPicture(*tag->img, tag->href.value_or(""));
        } else if (tag->href) {
            paragraph += InlineLink(*tag, linkColor);
        }
    }
    // What follows the last tag, or the whole body if there was none.
    paragraph += KeepStyles(body.substr(position));
    endParagraph();
    return blocks;
}

std::string Unescape(const std::string& text) {
    const std::u32string escaped = Strings::ToCodePoints(text);
    std::u32string plain;
    for (std::u32string_view rest = escaped; !rest.empty();) {
        const char32_t sign = rest.front();
        rest.remove_prefix(1);
        const auto meant = sign == '\\' ? TakeEscape(rest) : sign;
        // One bad escape drops all that was decoded and returns the input as it came.
        if (!meant) return text;
        plain += *meant;
    }
    return Strings::FromCodePoints(JoinSurrogates(plain));
}

}  // namespace zelto::MessageMarkup
