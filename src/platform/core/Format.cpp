/*
 * Turns numbers into text and fills the places of patterns. `ToText` brings a number to a
 * `Decimal`, `DecimalText` derives a `Style` from the style string, and `Styled` rounds and writes
 * the digits; text arguments pass through unchanged. `FormatList` reaches `ToText` through
 * `Filled`, one place at a time. Zero is a `Decimal` without digits or sign: `Trimmed` brings it
 * to that form, and the choice of a section relies on it.
 */
#include "platform/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Strings.h"

namespace zelto {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 19;
/// Smaller numbers are written with an exponent.
constexpr int kLeastPlainExponent = -4;

/// A number as 0.`digits` times ten to the `point`. Rounding works on these digits, as a person would do it.
struct Decimal {
    // The sign is cut from the text rather than the number negated, since the lowest 64-bit
    // integer has no positive counterpart. 1200 becomes the digits "12" with `point` 4.
    static Decimal Of(std::int64_t number) {
        const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
        return Decimal{number < 0, digits, static_cast<int>(digits.size())}.Trimmed();
    }

    // Takes the digits from scientific notation: 1234.7 at precision 7 is "1.234700e+03", so the
    // digits are "12347" and `point` is 3 + 1. Cutting at `precision` also hides binary noise:
    // 2.675 is stored slightly too low, but at 15 digits it is exactly 2.675 and "F2" gives 2.68.
    static Decimal Of(double number, int precision) {
        const std::string text = fmt::format("{:.{}e}", std::abs(number), precision - 1);
        const std::size_t mark = text.find('e');
        return Decimal{number < 0, text[0] + text.substr(2, mark - 2), std::stoi(text.substr(mark + 1)) + 1}.Trimmed();
    }

    int Size() const { return static_cast<int>(digits.size()); }
    // Positions outside the stored digits read as '0', which gives `Styled` its padding and
    // `Rounded` its missing digits without bounds checks.
    char Digit(int index) const { return index >= 0 && index < Size() ? digits[index] : '0'; }

    // Drops trailing zeros and leaves `point` alone, so the value stays the same. Nothing but
    // zeros becomes the plain zero, which loses its sign: -0.04 with "0.0" is "0.0", not "-0.0".
    Decimal Trimmed() const {
        const std::size_t last = digits.find_last_not_of('0');
        return last == digits.npos ? Decimal{} : Decimal{negative, digits.substr(0, last + 1), point};
    }

    // Keeps `point + decimals` digits behind an extra leading '0' that can take a carry. 9.96 to
    // one decimal starts as "099" with `point` 2; the next digit is 6, so the nines go, the '0'
    // becomes '1', and "1" with `point` 2 is 10.
    Decimal Rounded(int decimals) const {
        const int kept = point + decimals;
        Decimal result{negative, '0' + digits.substr(0, std::max(kept, 0)), point + 1};
        if (Digit(kept) >= '5') {
            result.digits.resize(result.digits.find_last_not_of('9') + 1);
            ++result.digits.back();
        }
        // Without a carry into it, the extra zero goes again and `point` returns to its old value.
        if (result.digits[0] == '0') result = {negative, result.digits.substr(1), point};
        return result.Trimmed();
    }

    bool negative = false;
    std::string digits;
    int point = 0;
};

// What a style string comes down to. `wholeDigits` is the least number of digits before the point,
// and decimals between `leastDecimals` and `mostDecimals` appear only when they are not trailing
// zeros.
struct Style {
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

// Reads a letter with up to two digits, such as "F2"; "F100" is too long and is no letter style.
// Without a count, F and N take 2 decimals and D takes one digit.
std::optional<Style> LetterStyle(std::string_view text) {
    constexpr std::size_t kLongest = 3;
    if (text.size() > kLongest || !std::all_of(text.begin() + 1, text.end(), Strings::IsDigit)) return std::nullopt;
    const auto count = Strings::ParseInt(text.substr(1));
    const int decimals = count.value_or(2);
    if (Strings::Contains("Dd", text.substr(0, 1))) return Style{.wholeDigits = std::max(count.value_or(1), 1)};
    if (Strings::Contains("Ff", text.substr(0, 1))) return Style{1, decimals, decimals};
    if (Strings::Contains("Nn", text.substr(0, 1))) return Style{1, decimals, decimals, true};
    return std::nullopt;
}

// The picture runs from the first of "0#." to the first character that cannot belong to it; the
// text around it is kept. "x0.0# m" has prefix "x", suffix " m", and one to two decimals.
std::optional<Style> PictureStyle(std::string_view text) {
    const std::size_t start = text.find_first_of("0#.");
    if (text.find_first_of("0#") == text.npos) return std::nullopt;
    const std::size_t end = std::min(text.find_first_not_of("0#.,", start), text.size());
    const std::string_view picture = text.substr(start, end - start);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(whole.size());
    const auto count = [](std::string_view part, char mark) {
        return static_cast<int>(std::count(part.begin(), part.end(), mark));
    };
    // With no '0' before the point `wholeDigits` is 0, so "#" writes zero as empty text and "#.##"
    // writes 0.5 as ".5".
    return Style{.wholeDigits = count(whole, '0'),
                 .leastDecimals = count(fraction, '0'),
                 .mostDecimals = count(fraction, '0') + count(fraction, '#'),
                 .grouped = count(whole, ',') > 0,
                 .prefix = text.substr(0, start),
                 .suffix = text.substr(end)};
}

// The sign goes before the prefix: -5 with "$0" is "-$5". It is taken after rounding, so a number
// that rounds to zero has none.
std::string Styled(const Decimal& exact, const Style& style) {
    const Decimal number = exact.Rounded(style.mostDecimals);
    std::string text = number.negative ? "-" : "";
    text += style.prefix;
    // `left` counts the digits still to come before the point. When it exceeds `number.point` the
    // index is negative and gives a padding zero: 7 with "D2" is "07". Commas follow at `left` 7
    // and 4 in 1,234,567.
    for (int left = std::max(number.point, style.wholeDigits); left > 0; --left) {
        text += number.Digit(number.point - left);
        if (style.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    // `point` may be negative: 0.05 has the digit "5" and `point` -1, so there are two decimals,
    // and index -1 supplies the zero.
    const int decimals = std::max(number.Size() - number.point, style.leastDecimals);
    if (decimals > 0) text += '.';
    for (int place = 0; place < decimals; ++place) text += number.Digit(number.point + place);
    return text.append(style.suffix);
}

/// Of "positive;negative;zero", the section that the number takes; a missing or empty one is the first. The negative
/// section writes its own sign, if any.
std::string_view SectionOf(std::string_view style, Decimal& number) {
    // The pieces only decide which section applies. The result is a view into `style`, because
    // `sections` ends with this function. The choice is made before rounding, so -0.4 with "0;(0)"
    // gives "(0)".
    const std::vector<std::string> sections = Strings::Split(style, ';');
    if (number.digits.empty() && sections.size() > 2 && !sections[2].empty()) return style.substr(style.rfind(';') + 1);
    if (number.negative && sections.size() > 1 && !sections[1].empty()) {
        number.negative = false;
        return style.substr(sections[0].size() + 1, sections[1].size());
    }
    return style.substr(0, sections[0].size());
}

// Tries a letter style before a picture; a style that is neither falls through to the plain form.
std::string DecimalText(Decimal number, int precision, std::string_view style) {
    if (Strings::Contains(style, ";")) {
        style = SectionOf(style, number);
        if (style.find_first_of("0#") == style.npos && !LetterStyle(style)) return std::string(style);
    }
    if (!style.empty()) {
        if (const auto letter = LetterStyle(style)) return Styled(number, *letter);
        if (const auto picture = PictureStyle(style)) return Styled(number, *picture);
    }
    // Room for all significant digits of the smallest plain number: 0.0001234567 needs 10
    // decimals, and precision 7 allows 11.
    const Style plain{.mostDecimals = precision - kLeastPlainExponent};
    // The power of ten of the first digit. At precision 7, 1234567 has exponent 6 and stays plain,
    // while 10000000 has 7 and becomes "1E+07". A 64-bit integer has at most 19 digits, so it
    // stays plain.
    const int exponent = number.point - 1;
    if (exponent >= kLeastPlainExponent && exponent < precision) return Styled(number, plain);
    return fmt::format("{}E{:+03}", Styled({number.negative, number.digits, 1}, plain), exponent);
}

// NaN and infinities leave here, whatever the style, because their text has no exponent for
// `Decimal::Of` to read.
std::string RealText(double number, int precision, std::string_view style) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return DecimalText(Decimal::Of(number, precision), precision, style);
}

/// The text for `place`, which is what stands between the braces.
std::optional<std::string> Filled(std::string_view place, std::span<const FormatArgument> arguments) {
    const std::size_t colon = place.find(':');
    const auto index = Strings::ParseInt(place.substr(0, colon));
    // The cast turns a negative index into a huge one, so one comparison rejects both ends.
    if (!index || static_cast<std::size_t>(*index) >= arguments.size()) return std::nullopt;
    return ToText(arguments[*index], colon == place.npos ? "" : place.substr(colon + 1));
}

template <class Integer>
Integer Truncated(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN compares false with both limits and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // The largest 64-bit integer becomes 2^63 as a double, one too many to cast back, so equality
    // must saturate too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

}  // namespace

std::string ToText(FormatArgument argument, std::string_view style) {
    const auto& value = argument.value;
    if (const auto* number = std::get_if<float>(&value)) return RealText(*number, kFloatDigits, style);
    if (const auto* number = std::get_if<double>(&value)) return RealText(*number, kDoubleDigits, style);
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return style.empty() ? std::to_string(*number) : DecimalText(Decimal::Of(*number), kIntegerDigits, style);
    }
    return std::string(std::get<std::string_view>(value));
}

// Goes through the pattern once. Filled text goes straight to the result, so braces inside an
// argument are not read as places.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // Skips the first brace of a pair; the second is then copied as an ordinary character.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            pattern.remove_prefix(1);
        } else if (pattern[0] == '{') {
            // A '{' before the closing brace leaves the place open: in "{0 {1}" the first brace is
            // copied as it is and "{1}" is still filled.
            const std::size_t end = pattern.find_first_of("{}", 1);
            const bool closed = end != pattern.npos && pattern[end] == '}';
            if (const auto filled = closed ? Filled(pattern.substr(1, end - 1), arguments) : std::nullopt) {
                text += *filled;
                pattern.remove_prefix(end + 1);
                continue;
            }
        }
        text += pattern[0];
        pattern.remove_prefix(1);
    }
    return text;
}

int ToInt(double value) {
    return Truncated<int>(value);
}

std::int64_t ToLong(double value) {
    return Truncated<std::int64_t>(value);
}

int RoundToInt(double value) {
    // `nearbyint` follows the current rounding mode; under the default one 2.5 gives 2 and 3.5
    // gives 4.
    return ToInt(std::nearbyint(value));
}

}  // namespace zelto
