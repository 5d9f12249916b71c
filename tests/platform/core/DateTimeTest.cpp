/*
 * Pins down how DateTime reads and writes text, how its arithmetic behaves at the limits, and
 * which clock gives the current time. ParseExact takes one full pattern, while Parse takes looser
 * forms and converts offsets to UTC. Text that neither can read gives an empty result, not a
 * default date.
 */
#include "platform/core/DateTime.h"

#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using DateTimeTest = RuntimeTest;

TEST_F(DateTimeTest, ExactParsingWantsTheWholePatternAndARealDate) {
    for (const char* text : {"2024-02-29T23:59:58.000123", "0001-01-01T00:00:00.000000"}) {
        EXPECT_EQ(DateTime::ParseExact(text).value().ToString(), text);
    }
    for (const char* text : {"", "2023-02-29T00:00:00.000000", "2024-02-29T24:00:00.000000", "2024-02-29T23:59:58",
                             "2024-2-29T23:59:58.000123", "2024-02-29T23:59:58.0001234"}) {
        EXPECT_FALSE(DateTime::ParseExact(text)) << text;
    }
}

TEST_F(DateTimeTest, LenientParsingReadsTheUsualForms) {
    const DateTime evening(2024, 3, 9, 18, 5);
    for (const char* text : {"2024-03-09T18:05:00Z", " 2024/3/9 18:05", "03/09/2024 6:05:00 PM",
                             "2024-03-09T20:35:00.000000000+02:30", "2024-03-09T13:05-0500"}) {
        // The offsets are taken off: 20:35 less 2:30 and 13:05 plus 5:00 are both 18:05.
        EXPECT_EQ(DateTime::Parse(text), evening) << text;
    }
    EXPECT_EQ(DateTime::Parse("2024-03-09"), evening.Date());
    for (const char* text : {"", "soon", "2024-13-01", "2024-03-09T"}) EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(DateTimeTest, WritesPatterns) {
    // Quoted text and the escaped s are copied as they stand, and hour 0 is written as 12 AM.
    EXPECT_EQ(DateTime(2024, 3, 9, 0, 5).ToString("ddd d MMMM yy 'at' h:mm tt\\s"), "Sat 9 March 24 at 12:05 AMs");
}

TEST_F(DateTimeTest, SpansAreSignedAndArithmeticStopsAtTheEnds) {
    const TimeSpan span = DateTime(2024, 1, 1) - DateTime(2024, 1, 2, 1, 1, 30);
    // The span is minus one day, one hour, one minute and 30 seconds, and each part carries the
    // sign.
    EXPECT_EQ((std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds()}), (std::array{-1, -1, -1, -30}));
    EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
    EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(1e300).ToString(), "9999-12-31T23:59:59.999999");
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1700000000123).UnixSeconds(), 1700000000);
}

TEST_F(DateTimeTest, NowFollowsTheInjectedClock) {
    TestClock().SetUtc(std::chrono::sys_days(std::chrono::year(2030) / 5 / 1));
    TestClock().SetUtcOffset(std::chrono::hours(-3));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 5, 1));
    // Midnight on 1 May less three hours is 21:00 the day before.
    EXPECT_EQ(DateTime::Now(), DateTime(2030, 4, 30, 21));
}

}  // namespace
}  // namespace zelto
