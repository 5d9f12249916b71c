/*
 * Trims, splits, joins, parses and URL-escapes text. The trimming helpers work on views into the
 * caller's text, and the public functions copy the result into strings of their own. The number
 * parsers share one template that accepts the whole text or nothing.
 */
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace zelto::Strings {
namespace {

std::string_view WithoutStart(std::string_view text, std::string_view characters) {
    // When every character is stripped the search gives `npos`, which `substr` would reject with
    // an exception; the minimum turns it into an empty view.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view WithoutEnd(std::string_view text, std::string_view characters) {
    // If nothing remains, `npos` + 1 wraps to 0 and the view is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = WithoutEnd(WithoutStart(text, kWhitespace), kWhitespace);
    // `from_chars` takes no leading plus, so one is removed. "+-5" keeps its plus and fails,
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Trailing characters, as in "12px", and numbers out of range give nothing. `from_chars` also
    // reads "inf" and "nan" as floating-point numbers, which the last test refuses.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool IsUnreserved(char character) {
    return IsDigit(character) || (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           Contains("-._~", {&character, 1});
}

std::optional<char> HexByte(std::string_view digits) {
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.begin(), digits.end(), byte, 16).ptr;
    // The length test refuses an escape cut short by the end of the text; the other refuses pairs
    // such as "4g", where parsing stops early.
    if (digits.size() != 2 || end != digits.end()) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(WithoutStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(WithoutStart(text, characters));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(WithoutEnd(text, characters));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // Empty pieces are kept: "a,,b" gives "a", "" and "b". An empty separator would be found at 0
    // forever, so it skips the loop and the text stays one piece.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // Any character of `separators` ends a piece, and a run of them counts as one, so " a  b "
    // gives "a" and "b" when splitting at spaces.
    while (!(text = WithoutStart(text, separators)).empty()) {
        pieces.emplace_back(text.substr(0, text.find_first_of(separators)));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, and matches are taken from the left: replacing "aa"
    // with "b" in "aaa" gives "ba".
    return Contains(text, from) ? Join(Split(text, from), to) : std::string(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (IsUnreserved(character)) {
            escaped += character;
        } else {
            // The cast keeps bytes above 127 from formatting as negative numbers where `char` is
            // signed: 0xE9 becomes "%E9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text, bool plusIsSpace) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A malformed escape stays as it is, so "100%" is unchanged. Decoded bytes are not looked
        // at again: "%2B" gives a plus even when `plusIsSpace` is set, and "%2541" gives "%41".
        if (const auto byte = text[at] == '%' ? HexByte(text.substr(at + 1, 2)) : std::nullopt) {
            plain += *byte;
            // Skips the two digits; the loop's own step passes the percent sign.
            at += 2;
        } else {
            plain += plusIsSpace && text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

}  // namespace zelto::Strings
