/*
 * Signs users in, chiefly by phone number. SendCode stores a code in a record under the number,
 * CheckCode turns the right code into a verification id in that record, and SignInBySms spends the
 * id on an access token. Attempts are counted per number, and a thrown Refusal would take the
 * counts back with the transaction, so a reply that must keep one is returned instead.
 */
#include <fmt/format.h>

#include "sandbox/core/Crypto.h"
#include "sandbox/core/Text.h"
#include "sandbox/rest/Call.h"
#include "sandbox/world/Allowance.h"
#include "sandbox/world/Users.h"

namespace sandbox {
namespace {

constexpr std::chrono::minutes kCodeLife{10};
constexpr std::chrono::hours kAttemptWindow{1};
constexpr int kCodeDigits = 4;
constexpr int kWrongCodeError = 40003;
constexpr int kTooManyAttemptsError = 42900;
constexpr size_t kMostPhoneDigits = 15;

std::string Setting(const Call& call, const std::string& name) {
    return call.world.Settings().at(name);
}

std::string CheckedPhone(const std::string& phone) {
    // Passes a plus sign and 2 to 15 digits: "+12" is accepted, while "+1" is too short.
    Require(phone.starts_with('+') && phone.size() > 2 && phone.size() <= 1 + kMostPhoneDigits &&
                ConsistsOf(phone.substr(1), kDigits),
            "malformed phone number");
    return phone;
}

void RequireApplication(const Call& call) {
    const auto authorises = [&](const std::string& environment) {
        // The doubled backslash is a single one in the text, so what gets encoded is the word
        // application, a backslash, the key, a colon and the secret.
        const std::string credentials =
            fmt::format("application\\{}:{}", Setting(call, environment + "VerificationKey"),
                        Setting(call, environment + "VerificationSecret"));
        return SameSecret(call.request.authorization, "Basic " + Base64(credentials));
    };
    Require(authorises("prod") || authorises("dev"), "unknown application", kUnauthorized);
}

/// The number's latest code, while it lives: {"code", "expires"}, then "id" once it has been checked and "used" once
/// that id has given a token.
std::optional<Json> LiveVerification(World& world, const std::string& phone) {
    // An expired record is not removed here, it is just no longer found; the next code for the
    // number replaces it.
    return world.store.FindOne("verifications", Query().Where("_id", phone).Above("expires", world.NowText()));
}

// Codes sent and wrong codes are counted under names of their own, so using up one allowance does
// not touch the other.
Allowance CodesSent(const Call& call, const std::string& phone) {
    return {call.world, "codes", phone, call.world.limits.codesPerHour, kAttemptWindow};
}

Allowance WrongCodes(const Call& call, const std::string& phone) {
    return {call.world, "wrong-codes", phone, call.world.limits.wrongCodesPerHour, kAttemptWindow};
}

Reply TooManyAttempts() {
    return JsonReply({{"errorCode", kTooManyAttemptsError}, {"message", "too many attempts"}}, kTooManyRequests);
}

Reply SendCode(const Call& call) {
    RequireApplication(call);
    const std::string phone = CheckedPhone(call.Body().at("identity").at("endpoint"));
    Allowance sent = CodesSent(call, phone);
    // A number with too many wrong codes gets no new code either, since CheckCode would turn it
    // away in any case.
    if (sent.IsUsedUp() || WrongCodes(call, phone).IsUsedUp()) return TooManyAttempts();
    sent.Use();
    const std::string code = RandomText(kDigits, kCodeDigits);  // "0421" as well as "4210".
    // The new record takes the place of the old one under the same number, so an earlier code, its
    // id and its "used" mark are gone and the number can be verified afresh.
    call.world.store.Put("verifications",
                         {{"_id", phone}, {"code", code}, {"expires", FormatTime(call.world.Now() + kCodeLife)}});
    if (call.world.onSms) call.world.onSms(phone, code);
    return JsonReply({{"method", "sms"}});
}

/// A code makes one verification, within its life; it is not made to last longer by being checked. Checking the
/// right code again answers that same verification, so a client whose first answer was lost learns its outcome.
Reply CheckCode(const Call& call) {
    RequireApplication(call);
    const std::string code = call.Body().at("sms").at("code");
    Allowance wrong = WrongCodes(call, call.id);
    // This comes before the code is compared, so once the allowance is used up even the right code
    // is turned away.
    if (wrong.IsUsedUp()) return TooManyAttempts();
    const auto verification = LiveVerification(call.world, call.id);
    if (!verification || !SameSecret(code, verification->at("code").get<std::string>())) {
        wrong.Use();  // Not a `Refusal`, which would take back the count.
        return JsonReply({{"errorCode", kWrongCodeError}, {"message", "invalid code"}}, kBadRequest);
    }
    std::string id = verification->value("id", "");
    if (id.empty()) {
        id = RandomText(kHexDigits, 32);
        call.world.store.Merge("verifications", call.id, {{"id", id}});
    }
    return JsonReply({{"status", "SUCCESSFUL"}, {"id", id}, {"method", "sms"}});
}

bool IsGuestPhone(const Call& call, const std::string& phone) {
    // The settings hold the range without "+1", and both ends belong to it. A number with another
    // prefix, or one that does not parse, is no guest's.
    const auto number = phone.starts_with("+1") ? ParseInteger(phone.substr(2)) : std::nullopt;
    return number && number >= ParseInteger(Setting(call, "guestPhoneLowest")) &&
           number <= ParseInteger(Setting(call, "guestPhoneHighest"));
}

/// Whether `id` proves the phone number; a verification id does so once.
bool UseVerification(const Call& call, const std::string& phone, const std::string& id) {
    // The guests' code is a setting and nothing is marked as used, so it works again each time. A
    // guest number with any other id goes on to the ordinary check.
    if (IsGuestPhone(call, phone) && SameSecret(id, Setting(call, "guestVerifyCode"))) return true;
    const auto verification = LiveVerification(call.world, phone);
    // An id exists only once CheckCode has accepted the code, so a code that was sent but never
    // checked proves nothing.
    if (!verification || !verification->contains("id") || verification->contains("used") ||
        !SameSecret(id, verification->at("id").get<std::string>())) {
        return false;
    }
    // If signing in fails after this, the transaction takes the mark back and the id can be used
    // again.
    call.world.store.Merge("verifications", phone, {{"used", true}});
    return true;
}

/// Signs in the owner of a phone number, who is created when new.
Reply SignIn(World& world, const std::string& phone, const std::string& handle = "") {
    auto user = world.store.FindOne("users", Query().Where("phone_number", phone));
    // The handle matters only here, for a new user; one who exists already keeps their own.
    if (!user) user = CreateUser(world, phone, handle);
    return JsonReply({{"access_token", {{"token", IssueToken(world, user->at("_id"))}}},
                      {"user",
                       {{"_id", user->at("_id")},
                        {"email", user->value("payment_email", "")},
                        {"phone_number", phone},
                        {"created_at", user->at("created_at")}}}});
}

Reply SignInBySms(const Call& call) {
    const std::string phone = CheckedPhone(call.Field("phone_number"));
    Require(UseVerification(call, phone, call.Field("verification_id")), "user not verified");
    return SignIn(call.world, phone);
}

Reply SignInTester(const Call& call) {
    const std::string name = Setting(call, "testUserName");
    Require(call.Field("handle") == name && SameSecret(call.Field("password"), Setting(call, "testUserPass")),
            "wrong handle or password", kUnauthorized);
    // After the first sign-in the name is normally taken by the tester, who is then found by phone
    // number. If somebody else has it, the tester is created with an empty handle, just as users
    // who sign in by SMS are.
    const bool nameIsFree = !call.world.store.FindOne("users", Query().Where("handle", name));
    return SignIn(call.world, Setting(call, "testUserPhone"), nameIsFree ? name : "");
}

Reply CheckPhone(const Call& call) {
    // The token comes in "access_token", without the leading underscore that Call::User expects,
    // so it is looked up directly. An unknown token gets the same refusal as a number that does
    // not fit.
    const auto user = UserOfToken(call.world, call.Field("access_token"));
    Require(user && user->at("_id") == call.Field("user_id") && user->at("phone_number") == call.Field("phone_number"),
            "the phone number is not the user's");
    return JsonReply({{"status", "valid"}, {"user", {{"carrier", "Sandbox Mobile"}, {"lineType", "Mobile"}}}});
}

// CheckCode takes the phone number from the star in its path, as the call's id; SendCode reads it
// from the JSON body and SignInBySms from a field.
constexpr Route kRoutes[] = {
    {"POST", "/verification/v1/verifications", SendCode},
    {"PUT", "/verification/v1/verifications/number/*", CheckCode},
    {"POST", "/api/meta/login", SignInTester},
    {"POST", "/api/meta/login/sms", SignInBySms},
    {"POST", "/api/meta/login/oauth", [](const Call&) -> Reply { throw Refusal("unsupported provider"); }},
    {"GET", "/api/meta/test_authentication",
     [](const Call& call) {
         return JsonReply({{"user_href", call.User().at("url")}});
     }},
    {"POST", "/api/meta/payfone_auth", CheckPhone},
};

}  // namespace

Routes SignInRoutes() {
    return kRoutes;
}

}  // namespace sandbox
