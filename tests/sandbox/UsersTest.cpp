/*
 * Sends requests to a sandbox server and checks the status and JSON that come back, for phone
 * sign-in, profiles, ranks, referrals, follows and uploads. A sign-in goes in steps: the server
 * sends a code, checking that code yields a verification id, and the id is traded once for an
 * access token. The tests read the sent code from the server object, and reach expiries and limits
 * by moving its clock with Advance. The server and the account ann are shared state, so later
 * lines of a test build on what earlier ones left there.
 */
#include "sandbox/SandboxTest.h"
#include "sandbox/core/Crypto.h"
#include "sandbox/core/Text.h"

namespace sandbox {
namespace {

const std::string kPhone = "+15550104242";

class UsersTest : public SandboxTest {
protected:
    Fields Application() const {
        return {{"Authorization", "Basic " + Base64("application\\" + Setting("prodVerificationKey") + ":" +
                                                    Setting("prodVerificationSecret"))}};
    }
    int RequestCode(const Fields& headers) const {
        return Send("POST", "/verification/v1/verifications", Json{{"identity", {{"endpoint", kPhone}}}}.dump(),
                    headers)
            .status;
    }
    // Gives the body and not the status, because a wrong code shows as errorCode and a right one
    // as an id. Reading the id with at throws if the check failed, so a test stops there.
    Json CheckCode(const std::string& code, const std::string& phone = kPhone) const {
        return Send("PUT", "/verification/v1/verifications/number/" + phone, Json{{"sms", {{"code", code}}}}.dump(),
                    Application())
            .Body();
    }
    Response SignIn(const std::string& phone, const std::string& id) const {
        return Form("/api/meta/login/sms", {{"phone_number", phone}, {"verification_id", id}});
    }
    // An Account filled with just an href and a token is enough here, which lets a test pair one
    // user's address with another's token.
    int Change(const Account& user, Fields fields) const {
        fields.emplace("_access_token", user.token);
        return Form("/api" + user.href, fields).status;
    }
};

TEST_F(UsersTest, AVerifiedNumberBecomesAnAccountOnce) {
    EXPECT_EQ(RequestCode({}), 401);
    ASSERT_EQ(RequestCode(Application()), 200);
    EXPECT_EQ(SignIn(kPhone, "").Body()["error"], "user not verified");
    EXPECT_EQ(CheckCode("7")["errorCode"], 40003);
    const std::string id = CheckCode(server->SmsCode(kPhone)).at("id");
    EXPECT_TRUE(Objects("users?phone_number=%2b15550104242").empty());
    // The id belongs to the number it was made for. This refusal does not use it up, as the next
    // sign-in with it succeeds.
    EXPECT_EQ(SignIn(ann.phone, id).status, 400);

    const Response first = SignIn(kPhone, id);
    ASSERT_EQ(first.status, 200);
    const std::string userId = first.Body()["user"]["_id"], token = first.Body()["access_token"]["token"];
    EXPECT_EQ(SignIn(kPhone, id).Body()["error"], "user not verified");  // An id gives one token.
    RequestCode(Application());
    EXPECT_EQ(SignIn(kPhone, CheckCode(server->SmsCode(kPhone)).at("id")).Body()["user"]["_id"], userId);
    EXPECT_EQ(Objects("users?phone_number=%2b15550104242").size(), 1);
    EXPECT_EQ(Get("/api/meta/test_authentication?_access_token=" + token).Body()["user_href"], "/users/" + userId);
    EXPECT_EQ(Get("/api/meta/test_authentication?_access_token=x").Body()["error"], "unknown access token");

    const auto check = [&](const std::string& phone) {
        return Form("/api/meta/payfone_auth", {{"phone_number", phone}, {"access_token", token}, {"user_id", userId}});
    };
    EXPECT_EQ(check(kPhone).Body()["status"], "valid");
    EXPECT_EQ(check(ann.phone).status, 400);
}

TEST_F(UsersTest, ACodeMakesOneVerificationWithinTenMinutesOfBeingSent) {
    RequestCode(Application());
    server->Advance(11min);
    EXPECT_EQ(CheckCode(server->SmsCode(kPhone))["errorCode"], 40003);
    RequestCode(Application());
    server->Advance(9min);
    const std::string code = server->SmsCode(kPhone);
    const std::string id = CheckCode(code).at("id");

    // Checked again, as after a lost answer, the right code answers the same verification, and costs no try; a wrong
    // code, or the right one for another number, stays wrong.
    const Json same{{"status", "SUCCESSFUL"}, {"id", id}, {"method", "sms"}};
    // Five wrong tries are the hourly limit. Were these five repeats counted, the wrong code after
    // them would get 42900 instead of 40003.
    for (int repeat = 0; repeat < 5; ++repeat) EXPECT_EQ(CheckCode(code), same);
    EXPECT_EQ(CheckCode(code == "1234" ? "4321" : "1234")["errorCode"], 40003);
    EXPECT_EQ(CheckCode(code, ann.phone)["errorCode"], 40003);
    EXPECT_EQ(SignIn(kPhone, id).status, 200);
    EXPECT_EQ(CheckCode(code), same);
    EXPECT_EQ(SignIn(kPhone, id).Body()["error"], "user not verified") << "the id gave its token";

    // A new code is a new verification, which the old code and the old id do not reach.
    RequestCode(Application());
    const std::string newCode = code == "1234" ? "4321" : "1234";
    // Sets the new code by hand. Left to the server, it might happen to equal the old one, and the
    // old code would then be accepted below.
    server->Patch("verifications", kPhone, Json{{"code", newCode}}.dump());
    EXPECT_EQ(CheckCode(code)["errorCode"], 40003);
    const std::string newId = CheckCode(newCode).at("id");
    EXPECT_NE(newId, id);
    EXPECT_EQ(SignIn(kPhone, id).status, 400);
    server->Advance(11min);  // Checking the code did not make it last longer.
    EXPECT_EQ(CheckCode(newCode)["errorCode"], 40003);
    // The id was fetched in time but runs out with its code: eleven minutes after the sending it
    // signs nobody in.
    EXPECT_EQ(SignIn(kPhone, newId).Body()["error"], "user not verified");
}

TEST_F(UsersTest, ANumberGetsFiveCodesAndFiveWrongTriesAnHour) {
    for (int code = 0; code < 5; ++code) ASSERT_EQ(RequestCode(Application()), 200);
    EXPECT_EQ(RequestCode(Application()), 429);
    server->Advance(1h);

    // The tries of all its codes count together; then even the right code is refused, and no new one is sent.
    RequestCode(Application());
    // Three wrong tries on this code and two on the next make five. The sixth try is the right
    // code and still gets 42900.
    for (int guess = 0; guess < 3; ++guess) CheckCode("1");
    RequestCode(Application());
    for (int guess = 0; guess < 2; ++guess) EXPECT_EQ(CheckCode("1")["errorCode"], 40003);
    EXPECT_EQ(CheckCode(server->SmsCode(kPhone))["errorCode"], 42900);
    // Only two codes went out in this hour, so the 429 comes from the tries and not from the limit
    // of five codes.
    EXPECT_EQ(RequestCode(Application()), 429);

    server->Advance(1h);
    RequestCode(Application());
    EXPECT_EQ(CheckCode(server->SmsCode(kPhone))["status"], "SUCCESSFUL");
}

TEST_F(UsersTest, APhoneLookupTellsOnlyWhetherTheNumberHasAnAccountAFewTimesAMinute) {
    const std::string lookup = "/api/users?phone_number=" + UrlEncode(ann.phone);
    EXPECT_EQ(Get(lookup).Body(), Json::parse(R"({"objects": [{}]})"));
    for (const char* more : {"&handle=ann", "&_sort=-created_at", "&created_at$gt=0"})
        EXPECT_EQ(Get(lookup + more).status, 403) << more;
    EXPECT_EQ(Get("/api/users?phone_number=%2b15550109999").Body(), Json::parse(R"({"objects": []})"));
    // Two lookups were answered above, for ann and for an unknown number. These three make five,
    // and the sixth within the minute gets 429.
    for (int more = 2; more < 5; ++more) ASSERT_EQ(Get(lookup).status, 200);
    EXPECT_EQ(Get(lookup).status, 429);
    EXPECT_EQ(Get("/api/users?handle=ann").status, 200);
    server->Advance(1min);
    EXPECT_EQ(Get(lookup).status, 200);
}

TEST_F(UsersTest, TestAccountsOpenOnlyTheirOwnDoors) {
    // For a guest number the fixed code takes the place of a verification id, with no code asked
    // for first.
    EXPECT_EQ(SignIn("+1" + Setting("guestPhoneHighest"), Setting("guestVerifyCode")).status, 200);
    EXPECT_EQ(SignIn(ann.phone, Setting("guestVerifyCode")).status, 400);
    EXPECT_EQ(Form("/api/meta/login", {{"handle", "tester"}, {"password", Setting("testUserPass")}}).status, 200);
    EXPECT_EQ(Form("/api/meta/login", {{"handle", "tester"}, {"password", ""}}).status, 401);
    EXPECT_EQ(Form("/api/meta/login", {{"handle", "ann"}, {"password", Setting("testUserPass")}}).status, 401);
}

TEST_F(UsersTest, ProfileChangesAreCheckedAndAllOrNothing) {
    const Account bob = server->CreateUser("bob");
    server->AddScore(ann.id, "/wexors/cloud-hopper-1", 5);
    ASSERT_EQ(Change(bob, {{"payment_email", "bob@example.com"}}), 200);
    EXPECT_EQ(Change(ann, {}), 200);
    for (const char* handle : {"bob", "an", "Ann", "a n n"})
        EXPECT_EQ(Change(ann, {{"handle", handle}}), 400) << handle;
    // The handle sent along is valid, so if a refused request were applied in part, ann would
    // become annie. The score's text further down shows that she did not.
    for (const char* email : {"bob@example.com", "ann", "@example.com", "ann@example", "a.b@c", "a@.c"}) {
        EXPECT_EQ(Change(ann, {{"handle", "annie"}, {"payment_email", email}}), 409) << email;
    }
    EXPECT_EQ(Change(ann, {{"rank", "top"}}), 403);
    EXPECT_EQ(Change(ann, {{"active_frame", "/assets/none"}}), 400);
    EXPECT_EQ(Change({.href = ann.href, .token = bob.token}, {{"handle", "annie"}}), 403);
    EXPECT_EQ(Change({.href = ann.href, .token = Setting("serviceToken")}, {{"rank", "top"}, {"handle", "annie"}}),
              403);
    EXPECT_EQ(Objects("scores?user.href=" + ann.href).at(0)["user"]["text"], "ann");

    EXPECT_EQ(Change(ann, {{"handle", "annie"}, {"active_frame", "/assets/frame-gold"}}), 200);
    EXPECT_EQ(Objects("scores?user.href=" + ann.href).at(0)["user"]["text"], "annie");
    EXPECT_EQ(Get("/api" + ann.href).Body()["active_frame"]["href"], "/assets/frame-gold");
    Change(ann, {{"active_frame", ""}});
    EXPECT_FALSE(Get("/api" + ann.href).Body().contains("active_frame"));
}

TEST_F(UsersTest, TheServiceSetsOnlyTheRankThatTheUsersCompetitionsEarn) {
    const auto setRank = [&](const std::string& rank) {
        return Change({.href = ann.href, .token = Setting("serviceToken")}, {{"rank", rank}});
    };
    const auto addScore = [&](int score, int game) {
        server->Patch(
            "scores", "s" + std::to_string(score),
            Json{{"user", {{"href", ann.href}}}, {"wexor", {{"href", "/wexors/g" + std::to_string(game)}}}}.dump());
    };
    EXPECT_EQ(setRank("bronze"), 200);
    // Scores 0 to 7 go to games 0 to 7, and 8, 9 and 10 share game 8. Silver is refused despite
    // eleven scores, so what counts is games and not scores.
    for (int score = 0; score < 11; ++score) addScore(score, std::min(score, 8));  // Nine competitions.
    for (const char* forged : {"silver", "<b>GOD</b>", "", "Bronze"}) EXPECT_EQ(setRank(forged), 403) << forged;
    // Game 9 is the tenth. Silver is now accepted and bronze refused, so the rank must be the
    // exact one earned, not merely one within reach.
    addScore(11, 9);
    EXPECT_EQ(setRank("bronze"), 403);
    EXPECT_EQ(setRank("silver"), 200);
    EXPECT_EQ(Get("/api" + ann.href).Body()["rank"], "silver");
}

TEST_F(UsersTest, OnlyTheOwnerSeesPhoneAndEmail) {
    EXPECT_EQ(Get("/api" + ann.href + "?_access_token=" + ann.token).Body()["phone_number"], ann.phone);
    EXPECT_FALSE(
        Get("/api" + ann.href + "?_access_token=" + server->CreateUser("bob").token).Body().contains("phone_number"));
    EXPECT_FALSE(Objects("users?handle=ann").at(0).contains("phone_number"));
    // Filters and sorts on a private field are refused as well, because which users match, or
    // their order, would give the hidden value away.
    for (const char* probe : {"phone_number$gt=1", "payment_email=a", "_sort=phone_number"})
        EXPECT_EQ(Get(std::string("/api/users?") + probe).status, 403) << probe;
}

TEST_F(UsersTest, AReferralGivesBothALifeOnce) {
    const Account bob = server->CreateUser("bob");
    // Returns the error text, or an empty string when the reply has none, so an empty result below
    // means success.
    const auto refer = [&](const std::string& code, const std::string& requestId = "") {
        Fields fields = {{"referral_code", code}, {"_access_token", ann.token}};
        if (!requestId.empty()) fields.emplace("request_id", requestId);
        return Form("/api/meta/referral_code", fields).Body().value("error", "");
    };
    for (const char* code : {"", "ann", "nobody"}) EXPECT_EQ(refer(code), "incorrect referral code");
    EXPECT_EQ(refer("nobody", "try-1"), "incorrect referral code");
    EXPECT_EQ(refer("BOB", "try-2"), "");
    EXPECT_EQ(refer("BOB", "try-2"), "") << "a repeat of the id gets its first reply";
    // The failed attempt with nobody already tied try-1 to that request, so the id cannot carry
    // another code.
    EXPECT_EQ(refer("bob", "try-1"), "the request id was used for another request");
    EXPECT_EQ(refer("bob"), "referral was already used");
    // The repeated try-2 added nothing: with one life for each referral, a second payment would
    // show here as 7.
    EXPECT_EQ(server->Balance(ann.id, kLives), 6);
    EXPECT_EQ(server->Balance(bob.id, kLives), 6);
    EXPECT_TRUE(Objects("bonuses?user.href=" + bob.href).at(0).contains("last_referred"));
}

TEST_F(UsersTest, AFollowExistsOnceAndIsItsOwnersToEnd) {
    const auto follow = [&](const std::string& href) {
        return Form("/api/follows", {{"user", ann.href}, {"follows_user", href}, {"_access_token", ann.token}});
    };
    // The url names the follow record. Following again returns the same one, so there is a single
    // record to delete below.
    const std::string url = follow("/users/r1").Body()["url"];
    EXPECT_EQ(follow("/users/r1").Body()["url"], url);
    EXPECT_EQ(follow(ann.href).status, 400);
    EXPECT_EQ(Send("DELETE", "/api" + url + "?_access_token=" + server->CreateUser("bob").token).status, 403);
    EXPECT_EQ(Send("DELETE", "/api" + url + "?_access_token=" + ann.token).status, 200);
    EXPECT_TRUE(Objects("follows?user.href=" + ann.href).empty());
}

TEST_F(UsersTest, AnUploadNeedsThePolicyOfItsKey) {
    EXPECT_EQ(Get("/api/signed_policies?ext=png&count=1").status, 401) << "a policy is given to a user alone";
    const Json policy = Objects("signed_policies?ext=png&count=1&_access_token=" + ann.token).at(0);
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after one byte. The line break and two dashes resemble a multipart boundary, where a
    // careless parser would cut the file short.
    const std::string key = policy["key"], bytes("\x89\0\xff\r\n--", 7);
    const Fields form = {{"key", key},
                         {"policy", policy["policy"]},
                         {"signature", policy["signature"]},
                         {"AWSAccessKeyId", Setting("prodAwsKey")},
                         {"file", bytes}};
    for (const char* name : {"key", "policy", "signature", "AWSAccessKeyId"}) {
        Fields forged = form;
        forged.find(name)->second += "0";
        EXPECT_EQ(Upload(forged).status, 403) << name;
    }
    EXPECT_EQ(Get("/storage/" + key).status, 404);
    EXPECT_EQ(Upload(form).status, 204);
    EXPECT_EQ(Get("/storage/" + key).text, bytes);
    server->Advance(3h);
    EXPECT_EQ(Upload(form).status, 403);
    EXPECT_EQ(Get("/api/signed_policies?ext=/../x.png&_access_token=" + ann.token).status, 400);
}

TEST_F(UsersTest, UploadsStayWithinTheQuotaOfTheUserWhoAskedForThePolicy) {
    // The new server does not know the fixture's ann, so she is created again before her token is
    // used.
    server = std::make_unique<Sandbox>(Options{.limits = {.uploadBytes = 10}});
    ann = server->CreateUser("ann");
    const auto upload = [&](const std::string& token, const std::string& bytes) {
        const Json policy = Objects("signed_policies?ext=png&count=1&_access_token=" + token).at(0);
        const int status = Upload({{"key", policy["key"]},
                                   {"policy", policy["policy"]},
                                   {"signature", policy["signature"]},
                                   {"AWSAccessKeyId", Setting("prodAwsKey")},
                                   {"file", bytes}})
                               .status;
        return std::pair(status, "/storage/" + policy["key"].get<std::string>());
    };
    // Six bytes and six more make twelve, over the limit of ten, so ann's older file goes. Bob's
    // six count against his own quota and push nothing out.
    const auto [first, older] = upload(ann.token, "123456");
    const auto [second, newer] = upload(ann.token, "abcdef");
    const auto [other, elsewhere] = upload(server->CreateUser("bob").token, "ABCDEF");
    EXPECT_EQ(first + second + other, 3 * 204);
    EXPECT_EQ(Get(older).status, 404) << "made room for the newer";
    EXPECT_EQ(Get(newer).text, "abcdef");
    EXPECT_EQ(Get(elsewhere).text, "ABCDEF");
    // Eleven bytes can never fit into ten. The refusal makes no room first, so the file already
    // there remains.
    EXPECT_EQ(upload(ann.token, "12345678901").first, 413);
    EXPECT_EQ(Get(newer).text, "abcdef");
}

}  // namespace
}  // namespace sandbox
