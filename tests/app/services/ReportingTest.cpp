/*
 * Follows reports from the app's own layers out to analytics, attribution, the tracking pixel and
 * the crash service. Server events pass through the wiring made by ConnectServerToReporting, and
 * the other wrappers are called directly. What arrives is read either from the recorded calls or
 * from the requests the sandbox server received. Several tests change the user or restart halfway,
 * since who is named and what is remembered is the point.
 */
#include "app/flow/ServerWiring.h"
#include "app/services/reporting/AppsFlyerWrapper.h"
#include "app/services/reporting/CrashlyticsInit.h"
#include "app/services/reporting/PixelsFBWrapper.h"
#include "platform/core/Settings.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "support/Reports.h"
#include "support/server/SandboxTest.h"

namespace zelto {
namespace {

using testing::Contains;
using testing::ElementsAre;
using ReportingTest = SandboxTest;

/// For each record of a call, its members `first` and `second`.
std::vector<std::string> Pairs(const char* report, const char* call, const char* first, const char* second) {
    std::vector<std::string> pairs;
    for (const Json& record : Reports(report, call))
        pairs.push_back(record[first].AsString() + " " + record[second].AsString());
    return pairs;
}

TEST_F(ReportingTest, TheServerLayerReachesAnalyticsAndTheExperiments) {
    Service<Settings>().Set(
        "abValues",
        Json::Object({{"BonusCollectorVersion", 1}, {"MissionsVersion", 2}, {"CurrencyExchangeVersion", 3}}));
    // Connecting twice must not double the handlers. The wallet amount is expected exactly once
    // below, which a second subscription would break.
    ConnectServerToReporting();
    ConnectServerToReporting();
    const sandbox::Account account = SignIn();
    server.SetBalance(account.id, "soft_currency_1", 55);
    Await(GamesparksConfigUpdater::I().ForceUpdateConfig());
    // The refused authentication must come after a successful sign-in, so that the failure event
    // can name the account.
    AnswerNext("test_authentication", "{}", 503);
    UserData::I().Load();
    Settle();

    // The experiment versions travel with the config request under other names than in the
    // settings. One that is not set is still sent, as 0.
    EXPECT_EQ(Json::Parse(LastRequest("GET_CONFIGS_AND_INFOS_4").body)["attributes"].Dump(),
              R"({"BONUS_TIMER_VERSION_AB":1,"MISSION_VERSION_AB":2,"SHOP_VERSION_AB":3,"PERK_VERSION_AB":0})");
    const auto profile = Pairs("analytics", "Set", "name", "value");
    EXPECT_THAT(profile, Contains("$token_wallet_amount 55").Times(1));
    EXPECT_THAT(profile, Contains("$app_version_string 002.002.028"));
    EXPECT_THAT(Pairs("analytics", "Track", "name", "properties"),
                ElementsAre(testing::StartsWith(R"(User Test Authentication Failure {"UserID":")" + account.id +
                                                R"(","Error":"503 : Service Unavailable")")));
}

TEST_F(ReportingTest, AttributionKeepsItsFirstUser) {
    AppsFlyerWrapper& attribution = AppsFlyerWrapper::I();
    // The attribution data arrives some frames after the start, and its arrival is itself tracked
    // in analytics.
    RunFrames(3);
    EXPECT_THAT(Pairs("analytics", "Track", "name", "call"), ElementsAre("AF Attribution Received Track"));

    attribution.OnPhoneNumberSent("anonymous");
    const std::string first = SignIn("ann").id;
    attribution.OnSignupSuccess(first);
    // Signing out and in as another user leaves the customer id at the first one. The event sent
    // for bob therefore carries "bob" in its values but still ann's id as the customer.
    UserData::I().ResetUser();
    SignIn("bob");
    attribution.OnSendPractiseScoreToOfficial("bob", "Game");

    EXPECT_THAT(Pairs("attribution", "Track", "name", "values"),
                ElementsAre(R"(af_phonesent {"af_user":"anonymous"})", "af_signup {}",
                            R"(af_tournament {"af_user":"bob","af_game":"Game"})"));
    // Before any sign-up there is no customer id, and "anonymous" is sent only as an event value.
    EXPECT_THAT(Pairs("attribution", "Track", "name", "customerUserId"),
                ElementsAre("af_phonesent ", "af_signup " + first, "af_tournament " + first));
}

TEST_F(ReportingTest, ThePixelHearsOfTheFirstStartOnce) {
    PixelsFBWrapper::I().OnAppStart();
    Settle();
    // The first start has to be remembered across a restart: the second run sends Lead again, but
    // FirstAppStart stays at one.
    RestartRuntime();
    PixelsFBWrapper::I().OnAppStart();
    Settle();
    PixelsFBWrapper::I().OnSignupSuccess("u");
    Settle();

    EXPECT_EQ(server.Count("&ev=FirstAppStart&"), 1);
    EXPECT_EQ(server.Count("&ev=Lead&"), 2);
    EXPECT_EQ(LastRequest().target,
              "/tr?id=" + Service<Settings>().Text("pixelId") + "&ev=CompleteRegistration&noscript=1");
}

TEST_F(ReportingTest, TheLogIsForwardedOnceReadyAndWhileEnabled) {
    ExpectError("broken");
    CrashlyticsInit& crashes = Node::Create("Crashes").AddComponent<CrashlyticsInit>();
    // Logged before the component has had its first frames, so this error is not forwarded,
    // neither then nor later.
    Log::Error("broken early");
    RunFrames(3);
    Log::Warning("careful");
    // A frame follows each message before the user or the switch changes, so it is clear which
    // state the message belongs to: "careful" goes out as anonymous, "broken" as me.
    RunFrame();
    UserData::I().SetUserID("me");
    Log::Error("broken");
    RunFrame();
    crashes.SetEnabled(false);
    Log::Error("broken late");
    RunFrame();

    EXPECT_THAT(Pairs("crashes", "Log", "userId", "message"), ElementsAre("anonymous careful"));
    // Errors are recorded as exceptions, lesser messages as log lines. The error logged after
    // switching off appears in neither list.
    EXPECT_THAT(Pairs("crashes", "RecordException", "userId", "message"), ElementsAre("me message: broken, stack: "));
}

}  // namespace
}  // namespace zelto
