#include "server/ServerSettings.h"

#include <fmt/core.h>

#include <cstdint>

#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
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

/// Seconds. Beyond the most, a request that no server answers would keep its screen waiting for good.
constexpr double kShortestTimeout = 1, kLongestTimeout = 600;

/// Whole numbers, written as numbers or as text, and the range of each.
struct WholeNumberKey {
    std::string_view key;
    std::int64_t least, most;
    std::string_view problem;
};

constexpr WholeNumberKey kWholeNumberKeys[] = {
    {"guestPhoneLowest", 0, INT64_MAX, "must be a national phone number, written in digits"},
    {"guestPhoneHighest", 0, INT64_MAX, "must be a national phone number, written in digits"},
    {"guestVerifyCode", 0, 9999, "must be a code of up to four digits, which the code field takes"},
};

void CheckWholeNumber(const Settings& settings, const WholeNumberKey& key) {
    const Json value = settings.Get(key.key);
    if (value.IsMissing()) return;
    const auto number = Strings::ParseLong(value.AsString());
    if (!number || *number < key.least || *number > key.most) settings.Fail(key.key, key.problem);
}

}  // namespace

void CheckServerSettings() {
    const Settings& settings = Service<Settings>();
    for (const std::string_view key : kRequiredKeys) settings.RequiredText(key);
    for (const std::string_view key : kTextKeys) settings.Text(key);
    // Read with every request, where a wrong kind would fail each of them as if no server answered.
    if (const double timeout = settings.Number("requestTimeout", kShortestTimeout);
        !(timeout >= kShortestTimeout && timeout <= kLongestTimeout)) {
        settings.Fail("requestTimeout",
                      fmt::format("must be a number of seconds from {} to {}", kShortestTimeout, kLongestTimeout));
    }
    for (const WholeNumberKey& key : kWholeNumberKeys) CheckWholeNumber(settings, key);
    for (const std::string_view key : kAddressKeys) {
        const auto url = Url::Parse(settings.Text(key));
        if (settings.Has(key) && !(url && url->IsSecure())) {
            settings.Fail(key, "must be an https address, or an http address on this machine");
        }
    }
}

}  // namespace zelto
