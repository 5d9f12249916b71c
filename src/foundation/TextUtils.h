#pragma once

#include <string>
#include <string_view>

namespace zelto {
class TimeSpan;
}

namespace zelto::TextUtils {

/// The first http, https or ftp address in `text` whose host has a dot; empty when there is none.
std::string TryGetLink(std::string_view text);
/// The first in-app link in `text`, such as "mixpanelzelto://screen-shop"; empty when there is none.
std::string TryGetMixpanelLink(std::string_view text);

/// Rich text for a dollar amount in the form of the current language, with a small dollar sign and small cents.
std::string MoneyToSpecialFormat(float value);
/// Rounds down: 150 is "100+", 1,500 is "1.5k+".
std::string NumberToShortText(int number);
/// Rounds to about three digits, with the decimal mark of the current language: 1,234 is "1.23k" in English.
std::string ToBigNumberText(int origin);
/// A time left, as every countdown shows it: whole hours with the days folded in, minutes and seconds, put into
/// `pattern` as {0}, {1} and {2}. The default reads "26:00:04"; a negative span shows zeros.
std::string ToClockText(TimeSpan span, std::string_view pattern = "{0:00}:{1:00}:{2:00}");
/// "st", "nd", "rd" or "th".
std::string GetNumberSuffix(int num);

}  // namespace zelto::TextUtils
