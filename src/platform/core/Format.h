#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zelto {

/// One value given to `Format`: a number, a truth value or text.
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) {
        if constexpr (std::same_as<T, bool>) {
            value = std::string_view(number ? "True" : "False");
        } else {
            value = static_cast<std::int64_t>(number);
        }
    }
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

/// A value's text, the same in every locale.
///
/// Without a `style`, a float has at most 7 significant digits ("1234.7", "1E+07") and a double 15; truth values are
/// "True" and "False". The styles of numbers round halves away from zero:
/// - a picture of digits: "0", "00", "0.0", "0.##", "#,##0" (0 always shows, # only when it counts);
/// - "F2" (fixed decimals), "N0" (the same with thousands separated), "D2" (an integer padded with zeros);
/// - sections for positive, negative and zero values, as in "0;(0);none": a section without digits is written as it
///   stands, and one that is missing or empty gives way to the first.
std::string ToText(FormatArgument value, std::string_view style = {});

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the places `{0}`, `{1:0.0}`, ... of `pattern`, with the styles of `ToText`; "{{" and "}}" are braces.
/// Never throws, since patterns come from string tables: a malformed place, or one without a value, stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

/// Truncates towards zero. NaN gives 0, and what does not fit the nearest end of the range.
int ToInt(double value);
std::int64_t ToLong(double value);

/// The nearest integer, a half going to the even one; otherwise as `ToInt`.
int RoundToInt(double value);

}  // namespace zelto
