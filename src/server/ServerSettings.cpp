#include "server/ServerSettings.h"

#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/net/Url.h"

namespace zelto {
namespace {

constexpr std::string_view kRequiredKeys[] = {"prodApiUrl", "prodAwsUrl", "prodAppKey", "backendUrl", "probeUrl"};

constexpr std::string_view kAddressKeys[] = {
    "prodApiUrl", "prodApiUrlNew",     "prodAwsUrl", "devApiUrl",       "devApiUrlNew",    "devAwsUrl",
    "backendUrl", "backendPreviewUrl", "probeUrl",   "exchangeRateUrl", "verificationUrl", "pixelUrl",
};

/// Read as text when first used, which a value of another kind would fail then rather than at the start.
constexpr std::string_view kTextKeys[] = {
    "webUrl",
    "serviceToken",
    "supportEmail",
    "testUserPhone",
    "testUserName",
    "testUserPass",
    "testUserEmail",
    "pixelId",
    "prodAwsKey",
    "devAwsKey",
    "prodAdminUser",
    "devAdminUser",
    "devAppKey",
    "prodVerificationKey",
    "devVerificationKey",
    "prodVerificationSecret",
    "devVerificationSecret",
};

}  // namespace

void CheckServerSettings() {
    const Settings& settings = Service<Settings>();
    for (const std::string_view key : kRequiredKeys) settings.RequiredText(key);
    for (const std::string_view key : kTextKeys) settings.Text(key);
    // Read with every request, where a wrong kind would fail each of them as if no server answered.
    if (settings.Has("requestTimeout") && !(settings.Number("requestTimeout") > 0)) {
        settings.Fail("requestTimeout", "must be a number of seconds above 0");
    }
    for (const std::string_view key : kAddressKeys) {
        const auto url = Url::Parse(settings.Text(key));
        if (settings.Has(key) && !(url && url->IsSecure())) {
            settings.Fail(key, "must be an https address, or an http address on this machine");
        }
    }
}

}  // namespace zelto
