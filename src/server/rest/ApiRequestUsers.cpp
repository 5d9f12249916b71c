/*
 * Builds the calls for signing in, user records, follows and uploads, and sends those that return
 * a Task. Most changes to the signed-in user go through ChangeOwnUser, which drops empty values
 * and adds the token. An upload takes several steps in order: GetUploadPolicyAsync supplies the
 * key, policy and signature, UploadAssetAsync posts the file with them straight to the bucket, and
 * AssignAsset can then record the file's address as an asset.
 */
#include "platform/core/Strings.h"
#include "server/UserData.h"
#include "server/rest/ApiAddress.h"
#include "server/rest/ApiRequest.h"
#include "server/rest/BestHTTPAsyncAdapter.h"

namespace zelto::ZeltoBuilder::ApiRequest {
namespace {

// Names the fields that GetUserLeaderboardData leaves out to keep its records short. The literals
// join into one list, so the comma at the end of each line but the last is needed.
constexpr const char* kUserExclusions =
    "likes_received,banner_url,parent_email,referral_used,updated_at,created_on,plays_received,state,description,"
    "user_data,plan,name,created_at,_version,remixes_received,_id,zero_extra_live_time,recent_scores,"
    "competition_completed,extra_lives,achievements";
// The alternatives of a "created_on$in" filter: a user created on any of the three matches.
constexpr const char* kCompetitionClients = "competition_side,competition_ios,competition_android";
constexpr int kMaxFollows = 5000;
// Reaches the request as 6000 seconds, as the adapter passes the total seconds on.
constexpr TimeSpan kUploadTimeout = TimeSpan::FromMinutes(100);

const std::string& OwnHref() {
    return UserData::I().UserHref();
}

/// Posts the values that are not empty to the signed-in user's resource.
RestRequest ChangeOwnUser(HttpForm changes) {
    // Each value must be text, since std::get throws on a field that holds bytes. The token is
    // added only after this step, so the filter cannot remove it. If all values are empty, the
    // request still goes out with the token alone.
    std::erase_if(changes, [](const HttpField& field) { return std::get<std::string>(field.value).empty(); });
    changes.push_back(TokenField());
    return ApiAddress::OfHref(OwnHref()).Post(std::move(changes));
}

// The values go into the address and the POST is given no form.
RestRequest OAuthSignup(Text token, const char* provider) {
    return ApiAddress("meta/login/oauth")
        .Text("token", token)
        .Word("client", ApiConsts::Client)
        .Word("provider", provider)
        .Post();
}

}  // namespace

Task<HTTPReply> UserLoginAsync(Text userName, Text userPass) {
    return ApiAddress("meta/login")
        .Post({{"handle", userName}, {"password", userPass}, {"_user_agent", ApiConsts::Agent()}})
        .SendAsync();
}

RestRequest UserTestAuthentication(Text userToken) {
    return ApiAddress("meta/test_authentication").Text("_access_token", userToken).Get();
}

Task<HTTPReply> VerifyPhoneNumberAsync(Text phoneNumber) {
    const UserData& user = UserData::I();
    // The token field has no leading underscore here, unlike "_access_token" in
    // UserTestAuthentication.
    return ApiAddress("meta/payfone_auth")
        .Post({{"phone_number", phoneNumber}, {"access_token", user.UserToken()}, {"user_id", user.UserID()}})
        .SendAsync();
}

Task<HTTPReply> SetReferralAsync(Text referralCode, Text requestId) {
    HttpForm form{{"referral_code", referralCode}, TokenField()};
    if (!requestId.empty()) form.push_back({"request_id", requestId});
    return ApiAddress("meta/referral_code").Post(std::move(form)).SendAsync();
}

RestRequest GoogleSignup(Text token) {
    return OAuthSignup(token, "google");
}

RestRequest FacebookSignup(Text token) {
    return OAuthSignup(token, "facebook");
}

RestRequest WexorUser(Text userHref) {
    return WexorUserWithToken(userHref, UserData::I().UserToken());
}

RestRequest WexorUserWithToken(Text userHref, Text userToken) {
    return ApiAddress::OfHref(userHref).Token(userToken).Get();
}

Task<HTTPReply> ChangeHandleAsync(Text handle, Text paymentEmail) {
    // An empty value is dropped by ChangeOwnUser, so the handle can be changed without touching
    // the payment address, and the other way round.
    return ChangeOwnUser({{"handle", Strings::ToLower(handle)}, {"payment_email", Strings::ToLower(paymentEmail)}})
        .SendAsync();
}

RestRequest ChangeUserData(Text jsonAsString) {
    return ChangeOwnUser({{"user_data", jsonAsString}});
}

Task<HTTPReply> ChangeUserAvatarAsync(Text avatarUrl, Text avatarUrlOriginal) {
    return ChangeOwnUser({{"image_url", avatarUrl}, {"original_image_url", avatarUrlOriginal}}).SendAsync();
}

RestRequest ChangeStripeUserId(Text newStripeUserId) {
    return ChangeOwnUser({{"stripe_user_id", newStripeUserId}});
}

Task<HTTPReply> SetUserFrame(Text frame) {
    // Posts directly because ChangeOwnUser would drop an empty frame, and the change would then
    // never reach the server.
    return ApiAddress::OfHref(OwnHref()).Post({TokenField(), {"active_frame", frame}}).SendAsync();
}

Task<HTTPReply> GetUserByPhoneNumberAsync(Text phoneNumber) {
    return ApiAddress("users").Text("phone_number", phoneNumber).Get().SendAsync();
}

Task<HTTPReply> GetUserByUserNameAsync(Text userName) {
    return ApiAddress("users")
        .Text("handle", userName)
        .Word("_sort", "-created_at")
        .Word("created_on$in", kCompetitionClients)
        .Get()
        .SendAsync();
}

Task<HTTPReply> GetUsersChunkedAsync(int offset, int chunkSize) {
    // With chunks of 50 the offsets run 0, 50, 100. The newest come first, so an account created
    // between two calls moves the others down by one, and the next page can repeat a player.
    return ApiAddress("users")
        .Number("_limit", chunkSize)
        .Word("_sort", "-created_at")
        .Number("_skip", offset)
        .Word("created_on$in", kCompetitionClients)
        .Get()
        .SendAsync();
}

RestRequest GetUserLeaderboardData(Text hrefs) {
    return ApiAddress("users").Word("_exclude", kUserExclusions).Href("url$in", hrefs).Agent().Token().Get();
}

std::string MergeUserHrefs(const std::vector<std::string>& hrefs) {
    return Strings::Join(hrefs, ",");
}

RestRequest GetFollowers() {
    // At most 5000 records are asked for, and no further page is requested.
    return ApiAddress("follows").Href("user.href", OwnHref()).Token().Number("_limit", kMaxFollows).Get();
}

RestRequest FollowUser(Text userHref) {
    return ApiAddress("follows").Post({{"user", OwnHref()}, {"follows_user", userHref}, TokenField()});
}

RestRequest UnfollowUser(Text followRecordId) {
    // Takes the id of the follow record, as found through GetFollowers, not the href of the
    // followed user.
    return ApiAddress("follows/" + followRecordId).Token().Request(HttpMethod::Delete);
}

RestRequest GetActiveBonuses(Text userHref, Text token) {
    return ApiAddress("bonuses").Href("user.href", userHref).Text("_access_token", token).Get();
}

Task<HTTPReply> GetUploadPolicyAsync(Text ext) {
    return ApiAddress("signed_policies").Text("ext", ext).Number("count", 1).Agent().Token().Get().SendAsync();
}

Task<HTTPReply> UploadAssetAsync(Bytes bytes, Text key, Text policy, Text sig, Text contentType) {
    HttpForm form{{"key", key},           {"AWSAccessKeyId", ApiConsts::AwsKey()},
                  {"acl", "public-read"}, {"policy", policy},
                  {"signature", sig},     {"Content-Type", contentType}};
    // The file must be the last field, because S3 ignores form fields that come after it. Adding
    // it separately also lets the bytes be moved, whereas the braces above would copy them.
    form.push_back({"file", std::move(bytes)});
    return BestHTTPAsyncAdapter::Post(ApiConsts::AwsUrl(), std::move(form), kUploadTimeout);
}

RestRequest AssignAsset(Text url, Text name, Text type) {
    // The address travels as JSON text inside a single form field, not as a field of its own.
    const std::string payload = Json::Object({{"texture_url", url}}).Dump();
    return ApiAddress("assets").Post({{"name", name},
                                      {"_user_agent", ApiConsts::Agent()},
                                      TokenField(),
                                      {"user", OwnHref()},
                                      {"asset_type", type},
                                      {"payload", payload}});
}

}  // namespace zelto::ZeltoBuilder::ApiRequest
