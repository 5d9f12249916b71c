/*
 * Calls the functions that build API requests, lets the requests reach the sandbox server, and
 * compares what arrived with an expected text of method, address and form. The fixture sets the
 * app key, service token and user token first, since signatures and token fields are made from
 * them. Sent waits for a call and then reads the server's latest request, so one call has to
 * finish before the next starts. Some tests go further: they store an upload, check that refused
 * calls send nothing, or read addresses without sending.
 */
#include "server/rest/ApiRequest.h"

#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/graphics/Texture.h"
#include "server/UserData.h"
#include "server/rest/BestHTTPAsyncAdapter.h"
#include "support/server/SandboxTest.h"

namespace zelto::ZeltoBuilder {
namespace {

using namespace ApiRequest;

// Stands here as it does in an address. The expected forms hold the same text although Sent
// decodes them once, so a form carries it escaped twice.
const std::string kAgent = "Wexor%2f002.002.028+(API-Client%2fNot+Set)";
const std::string kClients = "created_on$in=competition_side,competition_ios,competition_android";
const std::string kHeaders =
    "GET wexors?_exclude=app_data,remix_source,archived,app_type,state,device_id,remix_locked,banned,"
    "unhandled_flag_count,stamp_counts,created_at,device_name,tags_list,published,client_version,_id,challenge,"
    "flag_count";

/// Checks what goes over the wire for the user /users/me with the token TOKEN.
class ApiRequestTest : public SandboxTest {
protected:
    ApiRequestTest() {
        Service<Settings>().Set("prodAppKey", "appkey");
        Service<Settings>().Set("serviceToken", "SERVICE");
        // Queued before the token is set, because setting it asks test_authentication whose token
        // it is. Settle lets that exchange end, so the tests start with /users/me as the user.
        AnswerNext("test_authentication", R"({"user_href": "/users/me"})");
        UserData::I().SetUserToken("TOKEN");
        Settle();
    }

    /// "METHOD address", relative to the API's base, then " | " and the decoded form if there is one.
    std::string Sent(Task<HTTPReply> call) {
        Await(call);
        const sandbox::Request request = LastRequest();
        // Only the form is decoded. An address keeps its escapes, so a plus sign reads %2b in an
        // expected query and + in an expected form.
        const std::string form = request.body.empty() ? "" : " | " + Strings::UrlUnescape(request.body, true);
        return request.method + " " + request.target.substr(std::string("/api/").size()) + form;
    }
    std::string Sent(const RestRequest& request) { return Sent(request.SendAsync()); }

    ApiDataWexorHeader game{"Game", "/wexors/abc"};
};

TEST_F(ApiRequestTest, CatalogueCalls) {
    const std::string agent = "&_user_agent=" + kAgent;
    EXPECT_EQ(Sent(DiscoveryTabs("Lobby")), "GET tabs?_limit=50&_sort=-weight" + agent + "&environments_list=Lobby");
    EXPECT_EQ(Sent(TabPlacements("/tabs/t")),
              "GET placements?_limit=50&tab.href=/tabs/t&_skip=0&_sort=-weight" + agent);
    // The limit comes before the skip here, while in GetUsersChunkedAsync the skip comes first.
    // The sort's leading plus is escaped, since a bare one in a query would mean a space.
    EXPECT_EQ(Sent(TabPlacements("t", ApiConsts::SORT_WEIGHTREV, 5, 10)),
              "GET placements?_limit=5&tab.href=t&_skip=10&_sort=%2bweight" + agent);
    EXPECT_EQ(Sent(WexorHeader("/wexors/a")), kHeaders + "&url=/wexors/a" + agent);
    const std::vector<ApiDataPlacement> placements{{.wexorHref = "/wexors/a"}, {.wexorHref = "/wexors/b"}};
    EXPECT_EQ(Sent(WexorHeaders(placements)), kHeaders + "&url$in=/wexors/a,/wexors/b" + agent);
    EXPECT_EQ(Sent(WexorHeaders(std::vector{ApiDataWexor::Create(game)})), kHeaders + "&url$in=/wexors/abc" + agent);
    EXPECT_EQ(Sent(WexorDataAsync("/wexors/a")), "GET wexors?url$in=/wexors/a" + agent);
    EXPECT_EQ(Sent(WexorAssetAsync("x", false)), "GET assets?url$in=/assets/x" + agent);
    EXPECT_EQ(Sent(WexorAssets(std::vector<std::string>{"a", "b"})),
              "GET assets?url$in=/assets/a,/assets/b," + agent + "&_limit=5000");
    // The argument's type picks the search: a list holds asset ids, each given the /assets/
    // prefix, while a single string is a user whose assets are wanted.
    EXPECT_EQ(Sent(WexorAssets("/users/u")), "GET assets?user.href$in=/users/u&_limit=5000&_skip=0" + agent);
    EXPECT_EQ(Sent(GetAllFrames()), "GET assets?asset_type=frame");
    EXPECT_EQ(Sent(GetFrame("/assets/f")), "GET assets?url$in=/assets/f");
    EXPECT_EQ(Sent(GetVersion()), "GET client_version?client=competition_side");
}

TEST_F(ApiRequestTest, ScoresAreTruncatedAndSigned) {
    // The signatures are md5sum's of "appkeyTOKEN/wexors/abc" followed by the value.
    const std::string who = "&user=/users/me&wexor=/wexors/abc&is_from_practice=";
    const std::string signature = "&_access_token=TOKEN&_score_signature=";
    EXPECT_EQ(Sent(SendLeaderboardScore(-1, "/users/me", game)),
              "POST scores | value=-1" + who + "False" + signature + "f661b0ccccfc63c072fc37dcc4d47408");
    // Truncation goes toward zero: -0.5 becomes 0, where rounding down would give -1, and 99.9
    // becomes 99. The signed text must end in the same digits that are sent, here
    // appkeyTOKEN/wexors/abc0.
    EXPECT_EQ(Sent(SendLeaderboardScore(-0.5f, "/users/me", game, true)),
              "POST scores | value=0" + who + "True" + signature + "f08f5d201418ecad301623447fe33b42");
    EXPECT_EQ(Sent(SendLeaderboardScorePATCH(99.9f, "/users/me", game, "s1")),
              "PATCH scores/s1 | value=99" + who + "false" + signature + "d466266c0410e736c6e594971e847052");
}

TEST_F(ApiRequestTest, LeaderboardCalls) {
    const std::string scores = "GET scores?wexor.href=/wexors/abc";
    const std::string token = "&_access_token=TOKEN";
    EXPECT_EQ(Sent(GetTopLeaderboardScores(game)), scores + "&_sort=%2bvalue&_limit=10");
    // Turns the sort from +value to -value for the rest of this test. The game is a member of the
    // fixture, which is built anew for each test, so the others keep the default.
    game.leaderboardHeader.leaderboardSorting = "ASC";
    EXPECT_EQ(Sent(GetTopLeaderboardScoresByFollower(game, "/users/u", 500)),
              scores + "&_sort=-value&_limit=500&_users_followed_by=/users/u" + token);
    EXPECT_EQ(Sent(GetUserLeaderboardScores(game, "/users/u")),
              scores + "&user.href=/users/u&_sort=-value&_limit=1" + token);
    const std::string wins = "GET scores?_sort=-created_at&_limit=1000" + token + "&user.href=/users/u";
    EXPECT_EQ(Sent(GetUserWinsAsync("/users/u")), wins);
    EXPECT_EQ(Sent(GetUserWinsAsync("/users/u", false)), wins + "&prize$gt=0");
    const std::string month = "GET users?_sort=-achievements.thirty_day_earnings&_limit=100";
    EXPECT_EQ(Sent(GetLeaderboardMonthScores()), month + token);
    EXPECT_EQ(Sent(GetLeaderboardMonthScoresByFollower("/users/u")), month + "&_users_followed_by=/users/u" + token);
    EXPECT_EQ(Sent(GetLeaderboardDecilePositions(game)), "GET leaderboards/abc/stats");
    EXPECT_EQ(Sent(GetLeaderboardTiers(game)), "GET prizes/specs?wexor.href=/wexors/abc");
    EXPECT_EQ(Sent(GetLeaderboardCount(game)),
              "GET meta/competition_unique_player_count?wexor.href=/wexors/abc" + token);
    EXPECT_EQ(Sent(ResetLeaderboard(game)), "POST meta/clear_leaderboard | wexor=/wexors/abc" + token);
    // A rank is sent with the service token, not with that of the signed-in user.
    EXPECT_EQ(Sent(SetRank("/users/u", "gold")), "POST users/u | _access_token=SERVICE&rank=gold");
}

TEST_F(ApiRequestTest, SignInAndProfileCalls) {
    const std::string token = "_access_token=TOKEN";
    EXPECT_EQ(Sent(UserLoginAsync("Ann", "pw")), "POST meta/login | handle=Ann&password=pw&_user_agent=" + kAgent);
    EXPECT_EQ(Sent(UserTestAuthentication("OTHER")), "GET meta/test_authentication?_access_token=OTHER");
    EXPECT_EQ(Sent(VerifyPhoneNumberAsync("+1555")),
              "POST meta/payfone_auth | phone_number=+1555&access_token=TOKEN&user_id=me");
    EXPECT_EQ(Sent(SetReferralAsync("Bob")), "POST meta/referral_code | referral_code=Bob&" + token);
    EXPECT_EQ(Sent(SetReferralAsync("Bob", "r1")),
              "POST meta/referral_code | referral_code=Bob&" + token + "&request_id=r1");
    // The parameters travel in the address although this is a POST, so the body is empty and Sent
    // adds no form.
    EXPECT_EQ(Sent(GoogleSignup("t")), "POST meta/login/oauth?token=t&client=competition_side&provider=google");
    EXPECT_EQ(Sent(WexorUser("/users/u")), "GET users/u?" + token);
    // Both values are put in lower case, and the empty one is left out, so the request does not
    // touch that field.
    EXPECT_EQ(Sent(ChangeHandleAsync("Ann", "")), "POST users/me | handle=ann&" + token);
    EXPECT_EQ(Sent(ChangeHandleAsync("", "A@B.C")), "POST users/me | payment_email=a@b.c&" + token);
    EXPECT_EQ(Sent(ChangeUserData("{}")), "POST users/me | user_data={}&" + token);
    EXPECT_EQ(Sent(ChangeUserAvatarAsync("s", "l")), "POST users/me | image_url=s&original_image_url=l&" + token);
    EXPECT_EQ(Sent(ChangeStripeUserId("acct")), "POST users/me | stripe_user_id=acct&" + token);
    // Here the empty value is sent all the same, because it is what takes the frame off.
    EXPECT_EQ(Sent(SetUserFrame("")), "POST users/me | " + token + "&active_frame=");
}

TEST_F(ApiRequestTest, PlayerAndFollowCalls) {
    const std::string token = "_access_token=TOKEN";
    EXPECT_EQ(Sent(GetUserByPhoneNumberAsync("+15550100")), "GET users?phone_number=%2b15550100");
    // The accented letter is two bytes in UTF-8, c3 and a9, each escaped in lower-case hex. The
    // space becomes a plus, and the brackets and star stay as they are.
    EXPECT_EQ(Sent(GetUserByUserNameAsync("é (a*)")), "GET users?handle=%c3%a9+(a*)&_sort=-created_at&" + kClients);
    EXPECT_EQ(Sent(GetUsersChunkedAsync(40, 20)), "GET users?_limit=20&_sort=-created_at&_skip=40&" + kClients);
    EXPECT_EQ(Sent(GetUserLeaderboardData(MergeUserHrefs({"/users/a", "/users/b"}))),
              "GET users?_exclude=likes_received,banner_url,parent_email,referral_used,updated_at,created_on,"
              "plays_received,state,description,user_data,plan,name,created_at,_version,remixes_received,_id,"
              "zero_extra_live_time,recent_scores,competition_completed,extra_lives,achievements"
              "&url$in=/users/a,/users/b&_user_agent=" +
                  kAgent + "&" + token);
    EXPECT_EQ(Sent(GetFollowers()), "GET follows?user.href=/users/me&" + token + "&_limit=5000");
    EXPECT_EQ(Sent(FollowUser("/users/u")), "POST follows | user=/users/me&follows_user=/users/u&" + token);
    EXPECT_EQ(Sent(UnfollowUser("f1")), "DELETE follows/f1?" + token);
    EXPECT_EQ(Sent(GetActiveBonuses("/users/u", "T2")), "GET bonuses?user.href=/users/u&_access_token=T2");
}

TEST_F(ApiRequestTest, AnUploadIsStoredUnderItsPolicysKey) {
    // This signs in with a real account of the sandbox, so ann's own token replaces TOKEN in the
    // requests that follow.
    const sandbox::Account ann = SignIn("ann");
    const HTTPReply policies = Await(GetUploadPolicyAsync("png"));
    EXPECT_EQ(LastRequest().target,
              "/api/signed_policies?ext=png&count=1&_user_agent=" + kAgent + "&_access_token=" + ann.token);
    const Json policy = policies->DataAsJson()["objects"][0];
    const TexturePtr picture = Texture::Create(3, 2);

    const std::string key = policy["key"].AsString();
    EXPECT_TRUE(Succeeded(Await(UploadAssetAsync(ToBytes(picture->EncodePng()), key, policy["policy"].AsString(),
                                                 policy["signature"].AsString(), "image/png"))));

    EXPECT_EQ(LastRequest().Field("AWSAccessKeyId"), ApiConsts::AwsKey());
    EXPECT_EQ(LastRequest().Field("acl"), "public-read");
    EXPECT_EQ(LastRequest().Field("Content-Type"), "image/png");
    const HTTPReply stored = Await(BestHTTPAsyncAdapter::Get(ApiConsts::AwsUrl() + key));
    EXPECT_EQ(stored->DataAsTexture2D()->Size(), picture->Size());
}

TEST_F(ApiRequestTest, ValuesCannotChangeTheRequest) {
    EXPECT_THAT(Sent(DiscoveryTabs("a&b #c\n")), testing::EndsWith("&environments_list=a%26b+%23c%0a"));
    EXPECT_THAT(Sent(WexorAsset("x&_limit=1 #", false)),
                testing::StartsWith("GET assets?url$in=/assets/x%26_limit%3d1%20%23&"));
    EXPECT_EQ(Sent(FacebookSignup("a&b")),
              "POST meta/login/oauth?token=a%26b&client=competition_side&provider=facebook");
    // The percent sign is itself escaped, to %25, so one decoding gives back the text %2e and not
    // a dot.
    EXPECT_EQ(Sent(UnfollowUser("f?x=%2e")), "DELETE follows/f%3fx%3d%252e?_access_token=TOKEN");

    // Quotes and backslash are escaped for JSON, so the text stays one value and cannot add a
    // field x.
    Sent(AssignAsset(R"(u","x":"\)", "n", "sprite"));
    EXPECT_EQ(LastRequest().Field("payload"), R"({"texture_url":"u\",\"x\":\"\\"})");

    // Both calls fail and the count of requests stays the same, so a path with .. is refused
    // before anything is sent.
    const int before = server.Count("");
    EXPECT_FALSE(Await(WexorUser("/users/../../storage/x").SendAsync()));
    EXPECT_FALSE(Await(UnfollowUser("..").SendAsync()));
    EXPECT_EQ(server.Count(""), before);
}

TEST_F(ApiRequestTest, TheParametersOfAGetJoinItsQuery) {
    const std::string tabs = ApiConsts::ApiUrl() + "tabs";
    EXPECT_EQ(Sent(BestHTTPAsyncAdapter::Get(tabs, {{"a", "x&y"}, {"b", "2"}})), "GET tabs?a=x%26y&b=2");
    EXPECT_EQ(Sent(BestHTTPAsyncAdapter::Get(tabs + "?a=1", {{"b", "2"}})), "GET tabs?a=1&b=2");
}

TEST_F(ApiRequestTest, SwitchesChooseTheEnvironment) {
    // Each setting holds its own name, so an address shows which setting it was built from.
    for (const char* key : {"prodApiUrl", "prodApiUrlNew", "devApiUrl", "devApiUrlNew", "devAwsUrl", "devAppKey"}) {
        Service<Settings>().Set(key, std::string(key) + "/");
    }
    EXPECT_EQ(ApiConsts::ApiUrl(), "prodApiUrl/");
    ApiConsts::SetIsNewEndpoint(true);
    EXPECT_EQ(ApiConsts::ApiUrl(), "prodApiUrlNew/");
    ApiConsts::SetIsProduction(false);
    EXPECT_EQ(ApiConsts::AwsUrl(), "devAwsUrl/");
    EXPECT_EQ(ApiConsts::CompetitionAppKey(), "devAppKey/");
    EXPECT_THAT(WexorData("g").Http().url, testing::StartsWith("devApiUrlNew/wexors"));
    // The second argument leads to the production address of the old endpoint, even with both
    // switches set the other way.
    EXPECT_THAT(WexorData("g", true).Http().url, testing::StartsWith("prodApiUrl/wexors"));
    EXPECT_THAT(WexorAsset("a", true).Http().url, testing::StartsWith("prodApiUrl/assets"));
}

using ApiConstsTest = RuntimeTest;

TEST_F(ApiConstsTest, DefaultsHoldNoAccountAndNoSecret) {
    EXPECT_EQ(ApiConsts::TestUserPhone() + ApiConsts::TestUserPass() + ApiConsts::ServiceToken(), "");
    EXPECT_GT(ApiConsts::GuestPhones()[0], ApiConsts::GuestPhones()[1]);
    EXPECT_FALSE(ApiConsts::GuestVerifyCode());
    EXPECT_EQ(ApiConsts::ApiVersionString(), "2.2.28 (472)");

    EXPECT_EQ(ApiConsts::Environment(), "Lobby");
    UserData::I().SetCustomEnvironment("AbC");
    EXPECT_EQ(ApiConsts::LeaderboardEnvironment(), "abc");

    // 472 is the number in brackets in the version string above. An equal one asks for no update,
    // and 473, one higher, does.
    ApiConsts::SetAdminAPIVersion(472);
    EXPECT_FALSE(ApiConsts::IsUpdateRequired());
    ApiConsts::SetAdminAPIVersion(473);
    EXPECT_TRUE(ApiConsts::IsUpdateRequired());
}

}  // namespace
}  // namespace zelto::ZeltoBuilder
