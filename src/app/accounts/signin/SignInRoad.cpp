/*
 * Carries a sign-in through its requests and turns the replies into an `Outcome` for the screens.
 * `SubmitPhoneNumber` comes first, as it sets the number and the kind of caller that `SubmitCode`
 * works with. `SubmitCode` gets a token in one of three ways, waits until the stored token is
 * checked, checks a player's phone and signs in to the backend, leaving at the first step that
 * does not pass. `ReportArrival` reads the profile and the new-user flag that these steps left, so
 * it belongs after a `Passed`. The count of refused phones is kept in the preferences, apart from
 * any one road.
 */
#include "app/accounts/signin/SignInRoad.h"

#include <algorithm>

#include "app/accounts/signin/SinchWrapper.h"
#include "app/services/reporting/AppsFlyerWrapper.h"
#include "app/services/reporting/PixelsFBWrapper.h"
#include "app/services/reporting/TimeElapsedManager.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/core/Strings.h"
#include "platform/device/Activity.h"
#include "platform/device/Advertising.h"
#include "server/UserData.h"
#include "server/backend/GamesparksManager.h"
#include "server/rest/ApiRequest.h"

namespace zelto {
namespace {

namespace ApiConsts = ZeltoBuilder::ApiConsts;
namespace ApiRequest = ZeltoBuilder::ApiRequest;
using Outcome = SignInRoad::Outcome;

constexpr const char* kCountryCode = "+1";
constexpr std::size_t kMostNationalDigits = 14;
constexpr int kWrongCodeError = 40003;
constexpr int kBadRequest = 400;
constexpr int kTooManyRequests = 429;
// A count equal to this is still tolerated: 2 > 2 is false, so the third refusal is the one that
// makes `HasTooManyRefusals` true.
constexpr int kToleratedRefusals = 2;

constexpr const char* kRefusalsKey = "nbrOfPhoneValidationTrials";

constexpr const char* kOverallTiming = "VerifyCodeScreen_Overall";
constexpr const char* kTokenTiming = "VerifyCodeScreen_VerifyCodeAsync";
constexpr const char* kPhoneCheckTiming = "VerifyCodeScreen_VerifyPhoneNumberAsync";
constexpr const char* kBackendTiming = "VerifyCodeScreen_DoGamesparksAuthenticate";

const std::string& UserId() {
    return UserData::I().UserID();
}

// Gives an empty `Json` when no reply came, so `CheckPhone` can read its fields before it looks at
// how the request went.
Json BodyOf(const HTTPReply& reply) {
    return reply ? reply->DataAsJson() : Json();
}

Outcome CountRefusal() {
    Preferences& preferences = Service<Preferences>();
    preferences.SetInt(kRefusalsKey, preferences.GetInt(kRefusalsKey) + 1);
    return Outcome::PhoneRefused;
}

}  // namespace

// `all_of` is true for an empty text, so emptiness is ruled out by itself. The country code is not
// counted: 14 digits pass, 15 do not.
bool SignInRoad::PhoneNumberIsValid(std::string_view nationalNumber) {
    return !nationalNumber.empty() && nationalNumber.size() <= kMostNationalDigits &&
           std::ranges::all_of(nationalNumber, Strings::IsDigit);
}

bool SignInRoad::HasTooManyRefusals() {
    return Service<Preferences>().GetInt(kRefusalsKey) > kToleratedRefusals;
}

// The test phone is compared with the country code in front, while the guest range holds national
// numbers, both ends included. A number that does not parse is taken for a player's.
SignInRoad::Caller SignInRoad::CallerOf(const std::string& nationalNumber) {
    if (kCountryCode + nationalNumber == ApiConsts::TestUserPhone()) return Caller::Tester;
    const auto [lowest, highest] = ApiConsts::GuestPhones();
    const auto number = Strings::ParseLong(nationalNumber);
    return number && *number >= lowest && *number <= highest ? Caller::Guest : Caller::Player;
}

Task<Outcome> SignInRoad::SubmitPhoneNumber(std::string nationalNumber) {
    phoneNumber = kCountryCode + nationalNumber;
    caller = CallerOf(nationalNumber);
    // A code and its verification belong to one number. If they stayed, the same digits typed for
    // the new number would skip `CheckCode` and go on with the old verification.
    verifiedCode.clear();
    verificationId.clear();

    const HTTPReply owners = co_await ApiRequest::GetUserByPhoneNumberAsync(phoneNumber);
    if (owners && owners->StatusCode() == kTooManyRequests) co_return Outcome::TooManyAttempts;
    if (!IsCollection(owners)) co_return Outcome::Failed;  // Rubbish must not make a returning player a new one.
    // An empty list means that no user has this number yet. The flag later decides on the alias,
    // the kind of report and whether a profile is to be made.
    UserData::I().isNewUser = owners->DataAsJson()["objects"].IsEmpty();

    if (caller == Caller::Player) co_await SinchWrapper::I().RequestVerifyCodeAsync(phoneNumber);
    MixpanelWrapper::I().OnPhoneNumberSent(UserId(), phoneNumber, flow);
    AppsFlyerWrapper::I().OnPhoneNumberSent(UserId());
    co_return Outcome::Passed;
}

// The order matters: `GetToken` stores the token and sets `tokenCheck`, which is awaited next, and
// the backend needs the user and token that come of it. The code is taken by value because a
// reference could dangle while the coroutine is suspended.
Task<Outcome> SignInRoad::SubmitCode(std::string typedCode) {
    StartTiming(kOverallTiming);
    MixpanelWrapper::I().OnVerifyCodeEntered(UserId(), "", flow);
    if (const Outcome outcome = co_await GetToken(typedCode); outcome != Outcome::Passed) co_return outcome;

    // Each way to `Passed` in `GetToken` goes through `StoreToken`, so this task is set and
    // belongs to the new token.
    const bool isLoggedIn = co_await tokenCheck;
    if (!isLoggedIn && !UserData::I().IsLogin()) co_return Outcome::Failed;  // The token was refused and forgotten.
    const bool isPhoneVerificationRequired = caller == Caller::Player;
    if (flow == SignInFlow::First) Log::Info("isPhoneVerificationRequired: {}", ToText(isPhoneVerificationRequired));
    if (isPhoneVerificationRequired) {
        if (const Outcome outcome = co_await CheckPhone(); outcome != Outcome::Passed) co_return outcome;
    }
    // Reached when the token's check failed but the user still counts as logged in. A player's
    // phone has been checked even so, but the backend is not tried.
    if (!isLoggedIn) co_return Outcome::Failed;
    co_return co_await DoGamesparksAuthenticate();
}

// The parsed number serves to turn away text that is no number and to compare a guest's code. The
// service gets the text itself, since 0417 would become 417 as an integer.
Task<Outcome> SignInRoad::GetToken(std::string typedCode) {
    const std::optional<int> code = Strings::ParseInt(typedCode);
    if (!code) co_return Outcome::WrongCode;
    if (caller == Caller::Tester) co_return co_await GetTokenAsTester();
    if (caller == Caller::Guest) co_return co_await GetTokenAsGuest(*code);
    co_return co_await GetTokenByService(typedCode);
}

Task<Outcome> SignInRoad::GetTokenByService(std::string typedCode) {
    // Say 0417 was accepted and the token reply was lost. `verifiedCode` still holds 0417, as the
    // early return below leaves it, so a second try goes straight to the token request. Typing
    // 0418 instead has that code checked first.
    if (typedCode != verifiedCode) {
        if (const Outcome outcome = co_await CheckCode(typedCode); outcome != Outcome::Passed) co_return outcome;
    }
    StartTiming(kTokenTiming);
    const HTTPReply reply = co_await SinchWrapper::I().VerifyCodeAsync(phoneNumber, verificationId, "");
    StopTiming(kTokenTiming);
    if (!reply) co_return Outcome::Unreachable;
    verifiedCode.clear();  // Answered: the road goes on, or starts again with a new code.
    co_return TakeTokenReply(reply);
}

// A wrong code is kept apart from other unsuccessful answers, because the code screen lets the
// player retype after the first and sends them back to the start after the others.
Task<Outcome> SignInRoad::CheckCode(std::string typedCode) {
    const HTTPReply reply = co_await SinchWrapper::I().SendVerifyCodeAsync(phoneNumber, typedCode);
    if (!reply) co_return Outcome::Unreachable;
    if (reply->StatusCode() == kTooManyRequests) co_return Outcome::TooManyAttempts;
    const Json check = reply->DataAsJson();
    if (check["errorCode"].AsInt() == kWrongCodeError) {
        MixpanelWrapper::I().OnVerifyCodeNotValid(UserId(), typedCode, ToText(kWrongCodeError), flow);
        co_return Outcome::WrongCode;
    }
    if (check["status"].AsString() != "SUCCESSFUL") {
        MixpanelWrapper::I().OnVerifyCodeNotValid(UserId(), typedCode, "NA", flow);
        co_return Outcome::NotVerified;
    }
    MixpanelWrapper::I().OnVerifyCodeValid(UserId(), flow);
    // Kept as a pair: the code is what the next try is compared with, the id is what the token
    // request sends. A refused code leaves an earlier pair as it was.
    verifiedCode = typedCode;
    verificationId = check["id"].AsString();
    co_return Outcome::Passed;
}

// The code is compared here and not by the service, and then goes out in the place of a player's
// verification id.
Task<Outcome> SignInRoad::GetTokenAsGuest(int code) {
    if (code != ApiConsts::GuestVerifyCode()) co_return Outcome::WrongCode;
    UserData::I().MarkPhoneVerified();
    const HTTPReply reply = co_await SinchWrapper::I().VerifyCodeAsync(phoneNumber, ToText(code), "");
    co_return reply ? TakeTokenReply(reply) : Outcome::Unreachable;
}

// Signs in with a user name and password, so the reply is judged by `Succeeded` and its token, not
// by the reason phrase that `TakeTokenReply` reads.
Task<Outcome> SignInRoad::GetTokenAsTester() {
    UserData::I().MarkPhoneVerified();
    const HTTPReply reply = co_await ApiRequest::UserLoginAsync(ApiConsts::TestUserName(), ApiConsts::TestUserPass());
    if (!reply) co_return Outcome::Unreachable;
    const Json body = reply->DataAsJson();
    const std::string token = body["access_token"]["token"].AsString();
    if (!Succeeded(reply) || token.empty()) co_return Outcome::Failed;

    // The id goes in before `StoreToken`, which reads it to tell the analytics who the user is.
    UserData::I().SetUserID(body["user"]["_id"].AsString());
    StoreToken(token);
    profile = {ApiConsts::TestUserEmail(), ApiConsts::TestUserPhone(), ""};
    co_return Outcome::Passed;
}

// Both callers have ruled out a missing reply. A "bad request" is sorted by its error text, in
// lower case so that capitals make no difference. An "ok" without a token is a failure too.
Outcome SignInRoad::TakeTokenReply(const HTTPReply& reply) {
    MixpanelWrapper& analytics = MixpanelWrapper::I();
    const Json body = BodyOf(reply);
    if (HasStatusText(reply, "bad request")) {
        const std::string error = Strings::ToLower(body["error"].AsString());
        analytics.OnGettingTokenFailure(UserId(), error, flow);
        const bool isUnverified =
            Strings::Contains(error, "user not verified") || Strings::Contains(error, "error generating access token");
        return isUnverified ? Outcome::NotVerified : Outcome::Failed;
    }
    const std::string token = body["access_token"]["token"].AsString();
    if (!HasStatusText(reply, "ok") || token.empty()) {
        analytics.OnGettingTokenFailure(UserId(), "NA", flow);
        return Outcome::Failed;
    }

    analytics.OnGettingTokenSuccess(UserId(), flow);
    const Json user = body["user"];
    UserData::I().SetUserID(user["_id"].AsString());
    // The alias needs the id set just above, and is made before `StoreToken` identifies the user
    // by it.
    if (UserData::I().isNewUser) analytics.Alias(UserId());
    StoreToken(token);
    profile = {user["email"].AsString(), user["phone_number"].AsString(), user["created_at"].AsString()};
    return Outcome::Passed;
}

void SignInRoad::StoreToken(const std::string& token) {
    UserData& user = UserData::I();
    MixpanelWrapper::I().Identify(user.UserID());

    const Completion<bool> checked;
    // The task and the subscription are in place before `SetUserToken`, so an answer given while
    // the token is being set is not missed.
    tokenCheck = checked.GetTask();
    user.onUserAuthenticationStatusChanged.Subscribe(this, [this, checked](bool isLoggedIn) {
        // One answer is enough: later changes of the log-in status must not resolve the same task
        // again.
        UserData::I().onUserAuthenticationStatusChanged.Unsubscribe(this);
        checked.Resolve(isLoggedIn);
    });
    user.SetUserToken(token);
    user.Save();
    Service<Preferences>().SetString("device_id", Service<Activity>().UniqueIdentifier());
    Service<Preferences>().Flush();
}

// Sorts the reply into valid, refused or undecided. A successful reply without "valid" and a 400
// are refusals and are counted. Anything else, a missing reply included, drops the token without
// counting, so a bad connection brings nobody nearer the limit.
Task<Outcome> SignInRoad::CheckPhone() {
    StartTiming(kPhoneCheckTiming);
    const HTTPReply reply = co_await ApiRequest::VerifyPhoneNumberAsync(phoneNumber);
    StopTiming(kPhoneCheckTiming);

    MixpanelWrapper& analytics = MixpanelWrapper::I();
    const Json body = BodyOf(reply);
    const std::string lineType = body["user"]["lineType"].AsString();
    const std::string carrier = body["user"]["carrier"].AsString();
    if (Succeeded(reply) && body["status"].AsString() == "valid") {
        UserData::I().MarkPhoneVerified();
        analytics.OnPhoneNumberValid(UserId(), lineType, carrier, flow);
        // After two refusals and one valid check the count is 0 again, and three new refusals are
        // needed to reach the notice.
        Service<Preferences>().SetInt(kRefusalsKey, 0);
        co_return Outcome::Passed;
    }

    UserData::I().DropToken();
    if (Succeeded(reply)) {
        analytics.OnPhoneNumberNotValid(UserId(), lineType, carrier, flow);
        co_return CountRefusal();
    }
    if (reply && reply->StatusCode() == kBadRequest) {
        analytics.OnPhoneNumberValidationError(UserId(), body["error"].AsString(), flow);
        co_return CountRefusal();
    }
    analytics.OnPhoneNumberValidationError(UserId(), reply ? ErrorText(reply) : "Response is null", flow);
    co_return Outcome::PhoneCheckFailed;
}

// Turns the backend's two callbacks into one answer to wait for. They hold copies of `answer`,
// which resolve the task awaited below.
Task<Outcome> SignInRoad::DoGamesparksAuthenticate() {
    StartTiming(kBackendTiming);
    UserData& user = UserData::I();
    const Completion<bool> answer;
    GamesparksManager::I().AuthenticateUser(
        user.UserID(), user.lastUserName, user.CurrentUser().imageUrl, user.UserToken(),
        [answer] { answer.Resolve(true); }, [answer] { answer.Resolve(false); });
    if (!co_await answer.GetTask()) co_return Outcome::Failed;
    StopTiming(kBackendTiming);
    co_return Outcome::Passed;
}

// Must run while `isNewUser` still holds the look-up's result, since it chooses between the two
// reports. The pixel and the loading times are sent for a new user of the first flow.
void SignInRoad::ReportArrival() {
    const UserData& user = UserData::I();
    MixpanelWrapper& analytics = MixpanelWrapper::I();
    analytics.FillUserInfo(UserId(), "", user.PlatformSignIn(), profile.email, profile.phone, profile.createdAt,
                           user.lastUserName, Service<Advertising>().Identifier());
    if (!user.isNewUser) return analytics.OnReturningUserSuccess(UserId(), flow);

    analytics.OnSignupSuccess(UserId(), "", user.PlatformSignIn(), flow);
    AppsFlyerWrapper::I().OnSignupSuccess(UserId());
    if (flow == SignInFlow::First) {
        PixelsFBWrapper::I().OnSignupSuccess(UserId());
        analytics.ReportLoadingTimes(TimeElapsedManager::I().ReadAllAndStop());
    }
}

void SignInRoad::StartTiming(const char* name) const {
    if (flow == SignInFlow::First) TimeElapsedManager::I().RestartWatcher(name);
}

void SignInRoad::StopTiming(const char* name) const {
    TimeElapsedManager::I().StopWatcher(name);
}

}  // namespace zelto
