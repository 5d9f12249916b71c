/*
 * Runs the payment address check over accepted and refused addresses, then over the limits of
 * length. Each failure prints the address concerned where a list is used.
 */
#include <gtest/gtest.h>

#include "app/common/OwnProfile.h"

namespace zelto {
namespace {

TEST(OwnProfileTest, PaymentAddressesFollowTheRule) {
    for (const char* good : {"a@b.co", "A.b+c@Mail-1.example.MUSEUM", "a@b.co.", "\"\"@b.co", "{`}@1.co"}) {
        EXPECT_TRUE(OwnProfile::IsValidEmail(good)) << good;
    }
    // The last part must be two to six letters: "MUSEUM" passes above, while "abcdefg", "c" and
    // "c1" fail here. A trailing newline must not slip through either.
    for (const char* bad : {"", "@b.co", "a@", "a@co", ".a@b.co", "a..b@b.co", "a@b.abcdefg", "a@b.c", "a@b.c1",
                            "a@-b.co", "a@b-.co", "a@b..co", "a@b@c.co", "a b@c.co", "é@b.co", "a@b.co\n"}) {
        EXPECT_FALSE(OwnProfile::IsValidEmail(bad)) << bad;
    }
    EXPECT_TRUE(OwnProfile::IsValidEmail("a@" + std::string(63, 'b') + ".co"));
    EXPECT_FALSE(OwnProfile::IsValidEmail("a@" + std::string(64, 'b') + ".co"));
    EXPECT_FALSE(OwnProfile::IsValidEmail("me\U0001F600@example.com"));
    // The longest address that mail can carry.
    const std::string local(64, 'a'), label(63, 'b');
    // 64 + 1 + 63 + 1 + 63 + 1 + 58 + 3 makes 254 characters, the most allowed; one more letter
    // makes 255.
    EXPECT_TRUE(OwnProfile::IsValidEmail(local + "@" + label + "." + label + "." + std::string(58, 'c') + ".co"));
    EXPECT_FALSE(OwnProfile::IsValidEmail(local + "@" + label + "." + label + "." + std::string(59, 'c') + ".co"));
}

}  // namespace
}  // namespace zelto
