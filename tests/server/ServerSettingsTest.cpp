#include "server/ServerSettings.h"

#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using ServerSettingsTest = RuntimeTest;

TEST_F(ServerSettingsTest, NamesAKeyThatIsMissingOrUnusable) {
    const auto names = [](const char* key) { return testing::ThrowsMessage<SettingsError>(testing::HasSubstr(key)); };
    for (const char* key : {"prodApiUrl", "prodAwsUrl", "prodAppKey", "backendUrl", "probeUrl"}) {
        EXPECT_THAT(&CheckServerSettings, names(key));
        Service<Settings>().Set(key, "https://example.com/");
    }
    EXPECT_NO_THROW(CheckServerSettings());

    for (const Json& timeout : {Json("8"), Json(0), Json(true)}) {
        Service<Settings>().Set("requestTimeout", timeout);
        EXPECT_THAT(&CheckServerSettings, names("requestTimeout")) << timeout.Dump();
    }
    Service<Settings>().Set("requestTimeout", 8);
    EXPECT_NO_THROW(CheckServerSettings());

    Service<Settings>().Set("supportEmail", Json::Array({}));
    EXPECT_THAT(&CheckServerSettings, names("supportEmail"));
    Service<Settings>().Set("supportEmail", "help@example.com");

    Service<Settings>().Set("verificationUrl", "http://example.com/");
    EXPECT_THAT(&CheckServerSettings, names("verificationUrl"));
}

}  // namespace
}  // namespace zelto
