/*
 * Finds links in text and turns amounts, counts and times into display text. The link search works
 * on code points, so a cut never splits a character: `FirstLink` looks for "://", checks the
 * scheme before it and lets a measuring function decide how much of what follows belongs to the
 * link. The number functions pick a unit by size and then the decimals to show.
 */
#include "foundation/TextUtils.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/core/TimeSpan.h"

namespace zelto::TextUtils {
namespace {

constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;
constexpr int kBillion = 1'000'000'000;

using CodePoints = std::u32string_view;

bool IsNameCharacter(char32_t character) {
    return character == '-' || Strings::IsWordCharacter(character);
}

bool CanEndAddress(char32_t character) {
    return IsNameCharacter(character) || CodePoints(U"@?^=%&;/~+#").find(character) != CodePoints::npos;
}

std::size_t NameLength(CodePoints text) {
    return std::find_if_not(text.begin(), text.end(), IsNameCharacter) - text.begin();
}

/// The length of ".name" at the front of `text`, or 0.
std::size_t DottedNameLength(CodePoints text) {
    const std::size_t name = text.starts_with('.') ? NameLength(text.substr(1)) : 0;
    return name > 0 ? name + 1 : 0;
}

std::size_t InAppLinkLength(CodePoints text) {
    const std::size_t name = NameLength(text);
    return name > 0 ? name + DottedNameLength(text.substr(name)) : 0;
}

/// Dots, commas and colons belong to an address only when more of it follows.
std::size_t WebAddressLength(CodePoints text) {
    std::size_t length = NameLength(text);
    if (length == 0 || DottedNameLength(text.substr(length)) == 0) return 0;
    // `length` moves only at a character that can end an address. For "example.com/a, b" it
    // reaches 13 at the "a"; the comma is stepped over, the space ends the loop, and the comma is
    // left out.
    for (std::size_t at = length; at < text.size(); ++at) {
        if (CanEndAddress(text[at])) {
            length = at + 1;
        } else if (CodePoints(U".,:").find(text[at]) == CodePoints::npos) {
            break;
        }
    }
    return length;
}

/// The first of `schemes` that is followed by "://" and by something that `measure` gives a length.
std::string FirstLink(std::string_view source, std::initializer_list<CodePoints> schemes,
                      std::size_t (*measure)(CodePoints)) {
    constexpr CodePoints kMark = U"://";
    const std::u32string codePoints = Strings::ToCodePoints(source);
    const CodePoints text = codePoints;
    for (std::size_t mark = text.find(kMark); mark != text.npos; mark = text.find(kMark, mark + 1)) {
        for (const CodePoints scheme : schemes) {
            // No scheme in a list is the ending of another ("https" does not end with "http"), so
            // their order does not matter.
            if (!text.substr(0, mark).ends_with(scheme)) continue;
            const std::size_t rest = measure(text.substr(mark + kMark.size()));
            if (rest == 0) continue;
            return Strings::FromCodePoints(text.substr(mark - scheme.size(), scheme.size() + kMark.size() + rest));
        }
    }
    return {};
}

/// Whole units and, unless it is 0, the first decimal.
std::string AtLeast(int number, int unit, std::string_view letter) {
    // Both divisions cut off: 1,599 leaves 599, which is 5 tenths, for "1.5k+", while 1,050 has 0
    // tenths and reads "1k+".
    const int tenths = number % unit / (unit / 10);
    return Format(tenths > 0 ? "{0}.{2}{1}+" : "{0}{1}+", number / unit, letter, tenths);
}

}  // namespace

std::string TryGetLink(std::string_view text) {
    return FirstLink(text, {U"http", U"ftp", U"https"}, WebAddressLength);
}

std::string TryGetMixpanelLink(std::string_view text) {
    return FirstLink(text, {U"mixpanelzelto"}, InAppLinkLength);
}

std::string MoneyToSpecialFormat(float value) {
    // The cents and their mark, in the form of "lbl_money", are the last three characters.
    const std::string number = Strings::DecimalText(Localization::I().CurrentCulture(), value, 2);
    // With a decimal point, 12.5 is "12.50", which splits at 2 into "12" and ".50".
    const std::size_t cents = number.size() - 3;
    const std::string amount = Format("<size=100%>{0}<size=60%>{1}", number.substr(0, cents), number.substr(cents));
    // A sign that the pattern puts before the amount takes this 60%; one after it takes the 60%
    // that the cents began.
    return "<size=60%>" + Format(Localization::GetString("lbl_money"), amount);
}

std::string NumberToShortText(int number) {
    // Negative numbers also end here and are written in full.
    if (number < 100) return ToText(number);
    if (number < kThousand) return Format("{0}+", number / 100 * 100);
    if (number < 10 * kThousand) return AtLeast(number, kThousand, "k");
    // From ten thousand on, thousands lose their decimal: 12,900 is "12k+".
    if (number < kMillion) return Format("{0}k+", number / kThousand);
    return number < kBillion ? AtLeast(number, kMillion, "m") : AtLeast(number, kBillion, "b");
}

std::string ToBigNumberText(int origin) {
    if (origin < kThousand) return ToText(origin);
    const int unit = origin < kMillion ? kThousand : kMillion;
    const int whole = origin / unit;
    // Fewer decimals as the whole part grows: 1,234 gets two, 12,345 gets one for 12.3, and
    // 123,456 gets none.
    const int decimals = whole < 10 ? 2 : whole < 100 ? 1 : 0;
    return Format(Localization::GetString(unit == kThousand ? "lbl_number_thousands" : "lbl_number_millions"),
                  Strings::DecimalText(Localization::I().CurrentCulture(),
                                       static_cast<float>(origin) / static_cast<float>(unit), decimals));
}

std::string ToClockText(TimeSpan span, std::string_view pattern) {
    // Raised to zero before it is split, so that no part can be negative.
    span = std::max(span, TimeSpan());
    return Format(pattern, ToInt(span.TotalHours()), span.Minutes(), span.Seconds());
}

std::string GetNumberSuffix(int num) {
    const std::string digits = ToText(num);
    // Tested before the last digit, which would mislead here: 111 takes "th", but 21 takes "st".
    if (digits.ends_with("11") || digits.ends_with("12") || digits.ends_with("13")) return "th";
    switch (digits.back()) {
        case '1': return "st";
        case '2': return "nd";
        case '3': return "rd";
        default: return "th";
    }
}

}  // namespace zelto::TextUtils
