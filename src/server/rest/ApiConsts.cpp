/*
 * Looks up addresses, keys and accounts in the settings and composes the client's version texts.
 * Run-time choices live in one shared Switches object, and the production switch selects the
 * prefix of many settings keys. A changed switch therefore shows in the next call, while an
 * address composed earlier keeps its old value.
 */
#include "server/rest/ApiConsts.h"

#include <fmt/core.h>

#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "server/UserData.h"
#include "server/rest/UrlText.h"

namespace zelto::ZeltoBuilder::ApiConsts {
namespace {

constexpr const char* kLobbyEnvironment = "Lobby";

struct Switches {
    bool isProduction = true;
    bool isNewEndpoint = false;
    // Stands until a number is set. Being below this build's 472, it asks for no update.
    int adminApiVersion = 173;
};

std::string Setting(std::string_view key) {
    return Service<Settings>().Text(key);
}

/// Reads "prod" or "dev" followed by `name`.
std::string EnvironmentSetting(const std::string& name, bool forceProd = false) {
    // `||` binds tighter than `?:`, so `forceProd` alone is enough to select "prod".
    return Setting((forceProd || IsProduction() ? "prod" : "dev") + name);
}

std::string WebPage(const char* path) {
    return Setting("webUrl") + path;
}

/// A whole number, written as a number or as text.
std::optional<std::int64_t> NumberSetting(std::string_view key) {
    return Strings::ParseLong(Service<Settings>().Get(key).AsString());
}

}  // namespace

bool IsProduction() {
    return Service<Switches>().isProduction;
}

void SetIsProduction(bool isProduction) {
    Service<Switches>().isProduction = isProduction;
}

bool IsNewEndpoint() {
    return Service<Switches>().isNewEndpoint;
}

void SetIsNewEndpoint(bool isNewEndpoint) {
    Service<Switches>().isNewEndpoint = isNewEndpoint;
}

std::string ApiUrl(bool forceProd) {
    // `forceProd` has to act twice: here it keeps "New" off the key, and in EnvironmentSetting it
    // selects "prod". Without it, staging with the newer set reads "devApiUrlNew".
    return EnvironmentSetting(IsNewEndpoint() && !forceProd ? "ApiUrlNew" : "ApiUrl", forceProd);
}

std::string AwsUrl(bool forceProd) {
    return EnvironmentSetting("AwsUrl", forceProd);
}

std::string AwsKey() {
    return EnvironmentSetting("AwsKey");
}

std::string AdminUserTemplate() {
    return EnvironmentSetting("AdminUser");
}

std::string CompetitionAppKey() {
    return EnvironmentSetting("AppKey");
}

std::string ServiceToken() {
    return Setting("serviceToken");
}

std::string VerificationUrl() {
    return Setting("verificationUrl");
}

std::string VerificationKey() {
    return EnvironmentSetting("VerificationKey");
}

std::string VerificationSecret() {
    return EnvironmentSetting("VerificationSecret");
}

std::string ApiVersion() {
    // Padding makes text order agree with version order while each part stays below 1000:
    // "002.002.028" sorts before "002.010.000", whereas "2.10.0" would sort before "2.2.28".
    return fmt::format("{:03}.{:03}.{:03}", ApiVersionInt[0], ApiVersionInt[1], ApiVersionInt[2]);
}

std::string ApiVersionString() {
    return fmt::format("{}.{}.{} ({})", ApiVersionInt[0], ApiVersionInt[1], ApiVersionInt[2], kBuildNumber);
}

std::string Agent() {
    // Escaped as a whole, because the text holds spaces, slashes and parentheses.
    return UrlText::Escape(fmt::format("Wexor/{} (API-Client/{})", ApiVersion(), ClientApiVersion));
}

int AdminAPIVersion() {
    return Service<Switches>().adminApiVersion;
}

void SetAdminAPIVersion(int buildNumber) {
    Service<Switches>().adminApiVersion = buildNumber;
}

bool IsUpdateRequired() {
    // An equal number passes: build 472 needs an update only from 473 on.
    return kBuildNumber < AdminAPIVersion();
}

std::string Environment() {
    const std::string& custom = UserData::I().CustomEnvironment();
    return custom.empty() ? kLobbyEnvironment : custom;
}

std::string LeaderboardEnvironment() {
    // Follows Environment, so a custom code moves the content and its leaderboards together.
    return Environment();
}

std::string TermsOfServiceUrl() {
    return WebPage("com-tos");
}

std::string PrivacyUrl() {
    return WebPage("com-privacy");
}

std::string RulesUrl() {
    return WebPage("com-rules");
}

std::string MakerName() {
    return Service<Settings>().Text("makerName", "Zelto");
}

std::string CommunityUrl() {
    // The fallback is composed before the lookup, so "webUrl" is read even when "communityUrl" is
    // set.
    return Service<Settings>().Text("communityUrl", WebPage("community"));
}

std::string SocialUrl() {
    return Service<Settings>().Text("socialUrl", WebPage("social"));
}

std::string SupportMailUrl() {
    return "mailto:" + Setting("supportEmail");
}

std::string Store() {
    return WebPage("android-redirect");
}

std::string TestUserPhone() {
    return Setting("testUserPhone");
}

std::string TestUserName() {
    return Setting("testUserName");
}

std::string TestUserPass() {
    return Setting("testUserPass");
}

std::string TestUserEmail() {
    return Setting("testUserEmail");
}

std::array<std::int64_t, 2> GuestPhones() {
    const auto lowest = NumberSetting("guestPhoneLowest");
    const auto highest = NumberSetting("guestPhoneHighest");
    // One unreadable bound is enough to close the range. With 1 as the lowest and 0 as the
    // highest, no number can lie between them.
    if (!lowest || !highest) return {1, 0};
    return {*lowest, *highest};
}

std::optional<int> GuestVerifyCode() {
    // A missing code and an unreadable one both give none, which compares equal to no number that
    // a guest could type.
    return Strings::ParseInt(Service<Settings>().Get("guestVerifyCode").AsString());
}

}  // namespace zelto::ZeltoBuilder::ApiConsts
