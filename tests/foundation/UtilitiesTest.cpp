/*
 * Checks text, hash and copying helpers that need no runtime, so these are plain tests without a
 * fixture. Where a helper has many edge cases, they stand in a table whose rows hold the input and
 * each expected text, and one loop runs them all.
 */
#include <gtest/gtest.h>

#include "foundation/MathUtils.h"
#include "foundation/ObjectCopier.h"
#include "foundation/TextUtils.h"
#include "platform/core/Json.h"
#include "platform/core/TimeSpan.h"

namespace zelto {
namespace {

TEST(TextUtils, FindsTheFirstLink) {
    // A link needs a scheme and a dot inside its host, so localhost and "a." are passed over.
    // Closing punctuation is left out, while the comma inside "d=1,2" stays.
    const std::pair<const char*, const char*> cases[] = {
        {"see www.a.com", ""},
        {"http://localhost/x or http://a. then", ""},
        {"http://nodot, https://a.b/c?d=1,2, ftp://e.f", "https://a.b/c?d=1,2"},
        {"(http://127.0.0.1:80/x).", "http://127.0.0.1:80/x"},
        {"«https://приз.рф»", "https://приз.рф"},
    };
    for (const auto& [text, link] : cases) EXPECT_EQ(TextUtils::TryGetLink(text), link);
    // A matcher that recursed for each character could exhaust the stack on this many dots.
    EXPECT_EQ(TextUtils::TryGetLink("http://a.b" + std::string(300'000, '.')), "http://a.b");
    EXPECT_EQ(TextUtils::TryGetMixpanelLink("Go to mixpanelzelto://screen-shop. Now"), "mixpanelzelto://screen-shop");
    EXPECT_EQ(TextUtils::TryGetMixpanelLink("mixpanelzelto://a.b.c"), "mixpanelzelto://a.b");
}

TEST(TextUtils, ShortensNumbers) {
    // The atLeast text cuts digits off and the rounded one may go up: 9,999 gives "9.9k+" but
    // "10.00k". The unit is chosen before rounding, so 999,999 becomes "1000k" rather than a
    // million. Suffixes treat 11 to 13 apart, hence "th" for 113.
    const struct {
        int number;
        const char* atLeast;
        const char* rounded;
        const char* suffix;
    } cases[] = {
        {-1, "-1", "-1", "st"},
        {22, "22", "22", "nd"},
        {113, "100+", "113", "th"},
        {1'053, "1k+", "1.05k", "rd"},
        {9'999, "9.9k+", "10.00k", "th"},
        {15'511, "15k+", "15.5k", "th"},
        {999'999, "999k+", "1000k", "th"},
        {1'250'000, "1.2m+", "1.25m", "th"},
        {2'000'000'000, "2b+", "2000m", "th"},
    };
    for (const auto& [number, atLeast, rounded, suffix] : cases) {
        EXPECT_EQ(TextUtils::NumberToShortText(number), atLeast);
        EXPECT_EQ(TextUtils::ToBigNumberText(number), rounded);
        EXPECT_EQ(TextUtils::GetNumberSuffix(number), suffix);
    }
    EXPECT_EQ(TextUtils::MoneyToSpecialFormat(12.5f), "<size=60%>$<size=100%>12<size=60%>.50");
}

TEST(TextUtils, ReadsEveryTimeLeftOneWay) {
    const auto span = [](int days, int hours, int minutes, double seconds) {
        return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
    };
    // Days are folded into hours, so 2 days and 3 hours read 51. Fractions of a second are
    // dropped, 59.9 giving 59, and a negative span reads as zero.
    const struct {
        TimeSpan left;
        const char* clock;
        const char* tile;
    } cases[] = {
        {span(1, 2, 0, 4), "26:00:04", "26:00 Left"},
        {span(2, 3, 5, 59.9), "51:05:59", "51:05 Left"},
        {span(5, 0, 0, 0), "120:00:00", "120:00 Left"},
        {span(0, 0, 0, -30), "00:00:00", "00:00 Left"},
    };
    for (const auto& [left, clock, tile] : cases) {
        EXPECT_EQ(TextUtils::ToClockText(left), clock);
        EXPECT_EQ(TextUtils::ToClockText(left, "{0:00}:{1:00} Left"), tile);
    }
}

TEST(MathUtils, TheHashReversesItsFirstThreeGroups) {
    EXPECT_EQ(MathUtils::GetHash("abc"), "98500190-d23c-b04f-d696-3f7d28e17f72");
}

TEST(ObjectCopier, SharesNothingWithTheSource) {
    // The null entry checks that cloning follows a pointer only where there is something to copy.
    const std::vector<std::shared_ptr<Json>> source{std::make_shared<Json>(), nullptr};
    const auto copy = ObjectCopier::Clone(source);
    copy[0]->Set("changed", true);
    EXPECT_TRUE(source[0]->IsEmpty());
    EXPECT_EQ(copy[1], nullptr);
}

}  // namespace
}  // namespace zelto
