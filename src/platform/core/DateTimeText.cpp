/*
 * Turns dates into text and text into dates. Printing and exact reading share one splitter, which
 * cuts a pattern into field runs and literals, so both take the same syntax. For reading, a
 * scanner takes characters off the front of the text and stores numbers. A failed step only sets a
 * flag and the later steps still run; the verdict falls at the end, where the fields become a date
 * and the fraction and zone offset are added.
 */
#include <fmt/format.h>

#include <array>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Strings.h"

namespace zelto {
namespace {

constexpr std::size_t kFractionDigits = 6;
constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

/// A run of one field letter, or literal text.
struct Token {
    // Points into the pattern, which must outlive the token.
    std::string_view text;
    bool isField = false;
};

std::vector<Token> Tokens(std::string_view pattern) {
    std::vector<Token> tokens;
    while (!pattern.empty()) {
        std::size_t length = 1;
        if (pattern[0] == '\'' || pattern[0] == '\\') {
            // An unclosed quote runs to the end of the pattern: `find` gives npos, and `substr`
            // cuts the count to what is there.
            tokens.push_back({pattern.substr(1, pattern[0] == '\\' ? 1 : pattern.find('\'', 1) - 1)});
            length = tokens.back().text.size() + (pattern[0] == '\\' ? 1 : 2);
        } else {
            const bool isField = Strings::Contains("yMdHhtmsf", pattern.substr(0, 1));
            if (isField) length = pattern.find_first_not_of(pattern[0]);
            tokens.push_back({pattern.substr(0, length), isField});
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return tokens;
}

std::string FieldText(DateTime time, std::string_view field) {
    const std::size_t width = field.size();
    const auto padded = [width](int number) { return fmt::format("{:0{}}", number, width); };
    const auto named = [width](std::string_view name) { return std::string(width == 3 ? name.substr(0, 3) : name); };
    switch (field[0]) {
        case 'y': return padded(width <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return width <= 2 ? padded(time.Month()) : named(kMonths[time.Month() - 1]);
        case 'd': return width <= 2 ? padded(time.Day()) : named(kWeekdays[time.DayOfWeek()]);
        case 'H': return padded(time.Hour());
        // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 't': return time.Hour() < 12 ? "AM" : "PM";
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        default: {
            // Leading zeros keep the place value: 45000 microseconds are "045000", so fff shows
            // "045". Shorter fields cut digits off without rounding, and a seventh digit is a
            // zero.
            std::string digits = fmt::format("{:06}", time.TimeOfDay().TotalMicroseconds() % TimeSpan::kSecond);
            digits.resize(width, '0');
            return digits;
        }
    }
}

/// Reads the fields of a date from the front of a text. Once a read fails, there is no result.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : rest(text) {}

    std::optional<DateTime> Exact(std::string_view pattern) {
        for (const Token& token : Tokens(pattern)) {
            if (token.isField) {
                ReadField(token.text);
            } else {
                Require(Skip(token.text));
            }
        }
        return Result();
    }

    std::optional<DateTime> Lenient() {
        ReadDate();
        if (Skip("T") || Skip(" ")) ReadTime();
        ReadZone();
        return Result();
    }

private:
    void ReadField(std::string_view field) {
        // A single letter takes one or two digits, as M reads both "3" and "12"; longer runs take
        // exactly their own length.
        const std::size_t least = field.size();
        const std::size_t most = std::max<std::size_t>(least, 2);
        switch (field[0]) {
            case 'y': year = Number(least, most) + (least <= 2 ? 2000 : 0); break;
            case 'M': month = Number(least, most); break;
            case 'd': day = Number(least, most); break;
            case 'H':
            case 'h': hour = Number(least, most); break;
            case 't': Require(ReadHalfOfDay()); break;
            case 'm': minute = Number(least, most); break;
            case 's': second = Number(least, most); break;
            default: ReadFraction(least, least);
        }
    }

    void ReadDate() {
        // The first separator tells the order: it is at index 4 in "2024-03-09" and at index 2 in
        // "03/09/2024".
        const bool yearFirst = rest.find_first_of("-/") == 4;
        if (yearFirst) year = Number(4, 4);
        Require(!yearFirst || Skip("-") || Skip("/"));
        month = Number(1, 2);
        Require(Skip("-") || Skip("/"));
        day = Number(1, 2);
        Require(yearFirst || Skip("-") || Skip("/"));
        if (!yearFirst) year = Number(4, 4);
    }

    void ReadTime() {
        hour = Number(1, 2);
        Require(Skip(":"));
        minute = Number(1, 2);
        if (Skip(":")) second = Number(1, 2);
        if (Skip(".")) ReadFraction(1, rest.size());
        Skip(" ");
        if (ReadHalfOfDay()) Skip(" ");
    }

    void ReadFraction(std::size_t least, std::size_t most) {
        std::string digits(Digits(least, most));
        // Pads ".5" to 500000 microseconds and drops digits past the sixth. After a read that
        // found no digits, the padding keeps `stoi` from throwing.
        digits.resize(kFractionDigits, '0');
        extra += TimeSpan::FromMicroseconds(std::stoi(digits));
    }

    // Needs the hour read before it, since it converts the stored value: 12 AM becomes 0, 12 PM
    // stays 12 and 3 PM becomes 15.
    bool ReadHalfOfDay() {
        const bool afternoon = Skip("PM");
        if (!afternoon && !Skip("AM")) return false;
        Require(hour <= 12);
        hour = hour % 12 + (afternoon ? 12 : 0);
        return true;
    }

    void ReadZone() {
        const bool west = Skip("-");
        if (!west && !Skip("+")) {
            Skip("Z");
            return;
        }
        int minutes = 60 * Number(2, 2);
        // The minutes may be missing or stand without a colon: "+02", "+0200" and "+02:00" all
        // give 120.
        if (Skip(":") || !rest.empty()) minutes += Number(2, 2);
        // Local time less its offset is UTC: 12:00+02:00 adds -120 minutes and gives 10:00, while
        // 12:00-05:30 adds 330 and gives 17:30.
        extra += TimeSpan::FromMinutes(west ? minutes : -minutes);
    }

    std::optional<DateTime> Result() const {
        const DateTime time(year, month, day, hour, minute, second);
        // The constructor answers the minimum for a date that does not exist, so the minimum
        // counts only when the fields really spell it. `extra` is added after this test, as it
        // could otherwise hide such a date.
        const bool exists = time != DateTime::Min() ||
                            std::array{year, month, day, hour, minute, second} == std::array{1, 1, 1, 0, 0, 0};
        if (failed || !rest.empty() || !exists) return std::nullopt;
        return time + extra;
    }

    bool Skip(std::string_view literal) {
        if (!rest.starts_with(literal)) return false;
        rest.remove_prefix(literal.size());
        return true;
    }

    std::string_view Digits(std::size_t least, std::size_t most) {
        const std::string_view digits = rest.substr(0, std::min(rest.find_first_not_of("0123456789"), most));
        Require(digits.size() >= least);
        rest.remove_prefix(digits.size());
        return digits;
    }

    int Number(std::size_t least, std::size_t most) { return Strings::ParseInt(Digits(least, most)).value_or(0); }
    void Require(bool condition) { failed = failed || !condition; }

    std::string_view rest;
    bool failed = false;
    // Fields that a pattern lacks keep these values: "08:30" read with HH:mm is 08:30 on the first
    // day of year 1.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    TimeSpan extra;
};

}  // namespace

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return DateScanner(text).Exact(pattern);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Kept in a variable because the scanner holds only a view of it.
    const std::string trimmed = Strings::Trim(text);
    return DateScanner(trimmed).Lenient();
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const Token& token : Tokens(pattern)) {
        text += token.isField ? FieldText(*this, token.text) : std::string(token.text);
    }
    return text;
}

}  // namespace zelto
