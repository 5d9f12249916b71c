#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. None depends on the locale, and none fails on invalid UTF-8.
namespace zelto::Strings {

inline constexpr std::string_view kWhitespace = " \t\n\r\f\v";

constexpr bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}
constexpr bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
/// Empty, or nothing but white space.
constexpr bool IsBlank(std::string_view text) {
    return text.find_first_not_of(kWhitespace) == std::string_view::npos;
}

/// These remove any of the ASCII `characters` from the ends.
std::string Trim(std::string_view text, std::string_view characters = kWhitespace);
std::string TrimStart(std::string_view text, std::string_view characters = kWhitespace);
std::string TrimEnd(std::string_view text, std::string_view characters = kWhitespace);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// Splits at each of the ASCII `separators` and drops empty pieces.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Replaces every occurrence; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Length and substring in code points; a range past the end is cut short.
std::size_t Length(std::string_view text);
std::string Substring(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
/// Invalid sequences become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::string ToValidUtf8(std::string_view text);
/// Of any script.
bool IsLetter(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);
/// A letter, a digit, an accent or a connector such as "_".
bool IsWordCharacter(char32_t codePoint);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
/// Dictionary order, as people expect names sorted: negative, zero or positive.
int Collate(std::string_view left, std::string_view right);
/// The plural form that a language gives a whole number: "zero", "one", "two", "few", "many" or "other"; as a count
/// ("3 tickets") or, when `ordinal`, as a place ("3rd"). `culture` is such as "ru-RU"; an unknown one has "other".
std::string PluralCategory(std::string_view culture, std::int64_t count, bool ordinal = false);
/// A number with exactly `decimals` decimals and the decimal mark of `culture`, without thousands separators, halves
/// away from zero: 1.5 and one decimal give "1.5" in "en-US" and "1,5" in "fr-CA". An unknown culture writes a point.
std::string DecimalText(std::string_view culture, double value, int decimals);

/// These read a whole text, with an optional sign and white space around it; anything else, or a number out of range,
/// gives nothing. Reals have a decimal point and an optional exponent, and are finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Percent-encodes all but letters, digits and "-._~", for one path segment or query value.
std::string UrlEscape(std::string_view text);
/// Decodes %XX and leaves a malformed one as it is. In a query or a form, "+" stands for a space.
std::string UrlUnescape(std::string_view text, bool plusIsSpace = false);

}  // namespace zelto::Strings
