/*
 * Checks the exact results of number formatting, string handling and digests against tables of
 * inputs and expected values. The functions are called directly, without starting a runtime, so
 * each test stands alone. Many rows sit on an edge, such as a rounding tie, an overflow or
 * malformed text, where a change of the implementation would show first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Digest.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace zelto {
namespace {

using testing::ElementsAre;

TEST(Format, WritesNumbersTheSameEverywhere) {
    // Halves are rounded away from zero, so 2.5 gives 3 and -2.5 gives -3. Rounding starts from
    // the short decimal form: 1.005f is stored slightly below 1.005 and still gives 1.01. A minus
    // sign is dropped when nothing but zeros remain. Semicolons separate the styles for positive,
    // negative and zero values; with an empty negative part, as in "0;", -3 falls back to the
    // first style and keeps its sign.
    const struct {
        FormatArgument value;
        const char* style;
        const char* text;
    } cases[] = {
        {1234.7f, "", "1234.7"},
        {1e7f, "", "1E+07"},
        {9999999.f, "", "9999999"},
        {12345678.f, "", "1.234568E+07"},
        {0.0001f, "", "0.0001"},
        {-0.000012f, "", "-1.2E-05"},
        {0.1 + 0.2, "", "0.3"},
        {-0.f, "", "0"},
        {true, "", "True"},
        {std::nanf(""), "0.0", "NaN"},
        {2.5f, "0", "3"},
        {-2.5f, "0", "-3"},
        {0.5f, "0", "1"},
        {-0.04f, "0.0", "0.0"},
        {0.001f, "0", "0"},
        {1.005f, "F2", "1.01"},
        {9.999f, "0.00", "10.00"},
        {7, "00", "07"},
        {-7, "D3", "-007"},
        {1.5, "0.##", "1.5"},
        {1234567, "N0", "1,234,567"},
        {5, "nonsense", "5"},
        {0, "0;;none", "none"},
        {2, "0;;none", "2"},
        {-3, "0;(0)", "(3)"},
        {-3, "0;", "-3"},
        {0.f, "0.0;;-", "-"},
        {std::numeric_limits<std::int64_t>::min(), "0", "-9223372036854775808"},
    };
    for (const auto& [value, style, text] : cases) EXPECT_EQ(ToText(value, style), text);
}

TEST(Format, FillsPlacesAndLeavesBadOnesAlone) {
    // Inserted text is not scanned again, so the argument "{1}" stays as it is. Doubled braces
    // give single ones around the 5.
    EXPECT_EQ(Format("{1:00}:{0} {{{1}}}", "{1}", 5), "05:{1} {5}");
    for (const char* pattern : {"{", "a}", "{0", "{2}", "{-1}", "{x}", "{}", "{99999999999}"}) {
        EXPECT_EQ(Format(pattern, 1), pattern);
    }
}

TEST(Format, ConversionToIntegersIsDefinedForEveryValue) {
    EXPECT_EQ(ToInt(-1.9), -1);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(-1e30), std::numeric_limits<int>::min());
    // 2 to the power of 63 is one more than the largest 64-bit value, so it is clamped.
    EXPECT_EQ(ToLong(0x1p63), std::numeric_limits<std::int64_t>::max());
    // Unlike Format, which writes 2.5 as 3 under the style "0".
    EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(Strings, SplitsTrimsAndReplaces) {
    EXPECT_THAT(Strings::Split("a||b||", "||"), ElementsAre("a", "b", ""));
    // Here the separators are a set of characters, whereas Split takes "||" as one whole.
    EXPECT_THAT(Strings::SplitNonEmpty(",a, b,", ", "), ElementsAre("a", "b"));
    EXPECT_EQ(Strings::Trim(" \t"), "");
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::Replace("abc", "", "x"), "abc");
}

TEST(Strings, KnowsOtherScriptsAndSurvivesInvalidText) {
    // The last byte begins a two-byte character that never ends, so it becomes the replacement
    // character.
    EXPECT_EQ(Strings::ToUpper("приз é\xC3"), "ПРИЗ É\uFFFD");
    EXPECT_TRUE(Strings::ContainsIgnoreCase("Большой ПРИЗ", "приз"));
    // Positions count characters and not bytes, and a length beyond the end is cut to what is
    // left.
    EXPECT_EQ(Strings::Substring("a😀é", 1, 9), "😀é");
    // By bytes "Zed" would come before "bob", and "Fay" before "Émile".
    EXPECT_LT(Strings::Collate("bob", "Zed"), 0);
    EXPECT_LT(Strings::Collate("Émile", "Fay"), 0);
}

TEST(Strings, KnowsEachLanguagesPluralForms) {
    const struct {
        const char* culture;
        int count;
        bool ordinal;
        const char* category;
    } cases[] = {
        {"en-US", 1, false, "one"},   {"en-US", 0, false, "other"}, {"en-US", 22, true, "two"},
        {"en-US", 13, true, "other"}, {"ru-Ru", 21, false, "one"},  {"ru-Ru", 3, false, "few"},
        {"ru-Ru", 11, false, "many"}, {"fr-CA", 0, false, "one"},   {"xx-nonsense", 1, false, "other"},
    };
    for (const auto& [culture, count, ordinal, category] : cases) {
        EXPECT_EQ(Strings::PluralCategory(culture, count, ordinal), category) << culture << " " << count;
    }
}

TEST(Strings, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
    EXPECT_EQ(Strings::ParseFloat("-1.5E+02"), -150);
    for (const char* text : {"", "+", "+-1", "1x", "1,5", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(Strings::ParseDouble(text)) << text;
    }
    EXPECT_FALSE(Strings::ParseInt("2147483648"));
}

TEST(Strings, EscapesAddresses) {
    EXPECT_EQ(Strings::UrlEscape("a b+é/~"), "a%20b%2B%C3%A9%2F~");
    // With true, a plus sign becomes a space. Broken escapes stay as they are.
    EXPECT_EQ(Strings::UrlUnescape("a+%2B%zz%-1%4", true), "a +%zz%-1%4");
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(Digest::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // One, two and three bytes cover each possible padding: two signs, one and none.
    for (const auto& [data, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Digest::ToBase64(data), text);
        EXPECT_EQ(Digest::FromBase64(text), data);
    }
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z!g="}) EXPECT_FALSE(Digest::FromBase64(text)) << text;
}

}  // namespace
}  // namespace zelto
