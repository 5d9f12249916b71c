#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

/// Where the REST API and its storage are, and how the client names itself to them. Addresses, keys and test accounts
/// come from the settings file (docs/settings.md) and are read afresh at every call.
namespace zelto::ZeltoBuilder::ApiConsts {

/// The client word of the version query and of the sign-in calls.
inline constexpr const char* Client = "competition_side";
inline constexpr const char* Platform = "Android";
inline constexpr const char* ClientApiVersion = "Not Set";
/// Major, minor, patch and build number.
inline constexpr std::array<int, 4> ApiVersionInt{2, 2, 28, 472};
inline constexpr int kBuildNumber = ApiVersionInt[3];

/// Sort words, ready for an address: highest weight first, and lowest first.
inline constexpr const char* SORT_WEIGHT = "-weight";
inline constexpr const char* SORT_WEIGHTREV = "%2bweight";

/// Production (the default) or staging.
bool IsProduction();
void SetIsProduction(bool isProduction);
/// The newer endpoint set or the older (the default). Only `ApiUrl` depends on it.
bool IsNewEndpoint();
void SetIsNewEndpoint(bool isNewEndpoint);

/// The API's base address, ending in "/". With `forceProd`: production's older set, whatever the switches say.
std::string ApiUrl(bool forceProd = false);
/// The storage bucket's address; a stored file's address is this followed by its key.
std::string AwsUrl(bool forceProd = false);
/// The access key id that uploads carry.
std::string AwsKey();
/// A user's page on the admin site, with "{0}" in place of the user id.
std::string AdminUserTemplate();
/// The key that the score signature mixes in.
std::string CompetitionAppKey();
/// The token that authorises a change of a player's badge rank.
std::string ServiceToken();

/// The phone-number verification service: its base address, and this app's key and secret there.
std::string VerificationUrl();
std::string VerificationKey();
std::string VerificationSecret();

/// "002.002.028"
std::string ApiVersion();
/// "2.2.28 (472)"
std::string ApiVersionString();
/// The user agent, already escaped for an address.
std::string Agent();
/// The lowest build number that the server accepts, as last heard.
int AdminAPIVersion();
void SetAdminAPIVersion(int buildNumber);
/// True when this build is older than `AdminAPIVersion`.
bool IsUpdateRequired();

/// The content environments of the catalogue. A private-game code replaces the first two.
std::string Environment();
std::string LeaderboardEnvironment();
inline constexpr const char* StoreEnvironment = "store_2";
inline constexpr const char* ContactsBannerEnvironment = "contacts";

std::string TermsOfServiceUrl();
std::string PrivacyUrl();
std::string RulesUrl();
/// The maker's name, their community page and their page on a social network.
std::string MakerName();
std::string CommunityUrl();
std::string SocialUrl();
/// The "mailto:" link of the support.
std::string SupportMailUrl();
/// The page that sends the player to the app's store listing.
std::string Store();

/// The tester's account; all empty unless the settings name one. An empty phone number matches no number.
std::string TestUserPhone();
std::string TestUserName();
std::string TestUserPass();
std::string TestUserEmail();
/// The lowest and the highest national number of a guest. Unless the settings say otherwise the range holds none.
std::array<std::int64_t, 2> GuestPhones();
/// What a guest types in place of an SMS code; none unless the settings name one.
std::optional<int> GuestVerifyCode();

}  // namespace zelto::ZeltoBuilder::ApiConsts
