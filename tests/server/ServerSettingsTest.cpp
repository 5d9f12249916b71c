/*
 * Checks that `CheckServerSettings` throws an error that names the key at fault, whether it is
 * missing or holds an unusable value, and that the sandbox's own settings contain no key that
 * nothing reads.
 */
#include "server/ServerSettings.h"

#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/device/Activity.h"
#include "support/RuntimeTest.h"
#include "support/server/TestSandbox.h"

namespace zelto {
namespace {

using ServerSettingsTest = RuntimeTest;

TEST_F(ServerSettingsTest, NamesAKeyThatIsMissingOrUnusable) {
    const auto names = [](const char* key) { return testing::ThrowsMessage<SettingsError>(testing::HasSubstr(key)); };
    // Each key must be named while it is missing and is then filled in, so in the last round
    // `probeUrl` is the only one left to complain about.
    for (const char* key : {"prodApiUrl", "prodAwsUrl", "prodAppKey", "backendUrl", "probeUrl"}) {
        EXPECT_THAT(&CheckServerSettings, names(key));
        Service<Settings>().Set(key, "https://example.com/");
    }
    EXPECT_NO_THROW(CheckServerSettings());

    Service<Settings>().Set("requestTimeout", 8);
    Service<Settings>().Set("guestPhoneLowest", "5550109000");
    Service<Settings>().Set("guestPhoneHighest", 5550109999);
    Service<Settings>().Set("guestVerifyCode", "0420");
    Service<Settings>().Set("supportEmail", "help@example.com");
    EXPECT_NO_THROW(CheckServerSettings());
    // A phone bound passes as a number or as digits in text, but not with a dash or below zero.
    // Null is refused even for keys that may be left out.
    const std::pair<const char*, Json> wrong[] = {
        {"requestTimeout", Json("8")},           {"requestTimeout", Json(0)},       {"requestTimeout", Json(true)},
        {"requestTimeout", Json(1e300)},         {"requestTimeout", Json(601)},     {"guestPhoneLowest", Json(true)},
        {"guestPhoneHighest", Json("555-0109")}, {"guestPhoneHighest", Json(-1)},   {"guestVerifyCode", Json(12345)},
        {"guestVerifyCode", Json("four")},       {"requestTimeout", Json(nullptr)}, {"guestPhoneLowest", Json(nullptr)},
        {"supportEmail", Json(nullptr)},
    };
    for (const auto& [key, value] : wrong) {
        // The right value goes back after each round, so that just one setting is wrong at a time.
        const Json right = Service<Settings>().Get(key);
        Service<Settings>().Set(key, value);
        EXPECT_THAT(&CheckServerSettings, names(key)) << value.Dump();
        Service<Settings>().Set(key, right);
    }
    EXPECT_NO_THROW(CheckServerSettings());

    Service<Settings>().Set("supportEmail", Json::Array({}));
    EXPECT_THAT(&CheckServerSettings, names("supportEmail"));
    Service<Settings>().Set("supportEmail", "help@example.com");

    // Plain `http` is refused, while the addresses above pass with `https`.
    Service<Settings>().Set("verificationUrl", "http://example.com/");
    EXPECT_THAT(&CheckServerSettings, names("verificationUrl"));
}

TEST_F(ServerSettingsTest, TheSandboxsSettingsAreAllReadAtTheStart) {
    Service<Settings>() = TestSandbox().AppSettings();
    CheckServerSettings();
    Service<Activity>().CheckSettings();
    // This comes last, since it warns of the keys that the two checks before it did not read.
    Service<Settings>().WarnOfUnreadKeys();
    EXPECT_THAT(Logged(LogLevel::Warning), testing::IsEmpty());
}

}  // namespace
}  // namespace zelto
