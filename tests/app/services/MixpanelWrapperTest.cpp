/*
 * Pins what analytics calls send to the client: event names, property order, profile changes and
 * flushes. Tests call the wrapper and then read the recorded calls as lines of text, each read
 * taking only what is new since the last one. User id, wallet and attribution come from shared
 * state such as user data and preferences, so the setup before a call decides what its event
 * carries.
 */
#include "app/services/reporting/MixpanelWrapper.h"

#include "platform/core/Preferences.h"
#include "platform/core/Settings.h"
#include "platform/scene/Application.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "support/Reports.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Members are initialised before the constructor body runs, so the wrapper already exists when the
// user id "me" is set. Events that are given no user id of their own carry this one.
class MixpanelWrapperTest : public RuntimeTest {
protected:
    MixpanelWrapperTest() { UserData::I().SetUserID("me"); }

    /// The calls that reached the client since the last look, but for the registered properties.
    std::vector<std::string> Calls() {
        const std::vector<Json> records = Reports("analytics");
        std::vector<std::string> calls;
        // The position outlives the call, which is how each look starts where the last one ended.
        // Skipped registrations move it on too.
        for (; seen < records.size(); ++seen) {
            if (records[seen]["call"].AsString() == "Register") continue;
            std::vector<std::string> words;
            // The fixed key order makes the text independent of how a record is laid out, and a
            // key the record lacks leaves no gap. A profile change thus reads "Set $carrier c".
            for (const char* key : {"call", "id", "name", "value", "properties"}) {
                if (records[seen].Has(key)) words.push_back(records[seen][key].AsString());
            }
            calls.push_back(Strings::Join(words, " "));
        }
        return calls;
    }

    /// The one event sent since the last look: its name and its properties.
    std::string Event() { return Strings::Replace(Strings::Join(Calls(), "\n"), "Track ", ""); }

    MixpanelWrapper& analytics = MixpanelWrapper::I();
    std::size_t seen = 0;
};

// The expected names are compared letter for letter, unusual spellings included. Analytics tells
// events apart by name, so a respelled one would count as a different event.
TEST_F(MixpanelWrapperTest, EventsKeepTheirWireNames) {
    analytics.V2OnboardingGetStartedViewed();
    EXPECT_EQ(Event(), "V2 Onboarding Get Started Viewed {}");
    // The code the user typed, "4711", is passed in but must not turn up among the properties.
    analytics.OnVerifyCodeNotValid("u", "4711", "wrong");
    EXPECT_EQ(Event(), R"(VerifyCode Not Valid {"UserID":"u","Error":"wrong"})");
    analytics.OnConnectAddressBook("u", "p");
    EXPECT_EQ(Event(), R"(Connect Addressbok {"UserID":"u","Platform":"p"})");
    analytics.OnAdLeavingApplication("u", "m", "p");
    EXPECT_EQ(Event(), R"(Ads show success {"UserID":"u","Mediator":"m","Platform":"p"})");
    analytics.OnExtraLifeScreenViewed("s", "u", "p");
    EXPECT_EQ(Event(), R"(Extra Life Screen Viewed {"UserID":"u","Platform":"p","Source":"s"})");
    analytics.StarsReview("u", "g", "p", 3);
    EXPECT_EQ(Event(), R"(Voted {"UserID":"u","GameID":"g","Platform":"p","Vote":"Like"})");
    analytics.StarsReview("u", "g", "p", 4);
    EXPECT_EQ(Event(), R"(Voted {"UserID":"u","GameID":"g","Platform":"p"})");
    analytics.OnGameStartCurrencySpend("u", "p", "token", 5, "stage_1", "g", 2);
    EXPECT_EQ(Event(), R"(gameStart_currency_spend {"UserID":"u","Platform":"p","currency_type":"token",)"
                       R"("transaction_type":"debit","amount":5,"source":"stage_1","Game_id":"g","bet_tier":2})");
    // The source joins both arguments, "s" and "q", into "s_q". The user is taken from the user
    // data, and a platform that was not set is sent as an empty string.
    analytics.OnQuestRewardReceived("gem", 1, "s", "q");
    EXPECT_EQ(Event(), R"(quest_reward_receive {"UserID":"me","Platform":"","currency_type":"gem",)"
                       R"("transaction_type":"credit","amount":1,"source":"s_q"})");
    analytics.OnMissionComplete(2);
    EXPECT_EQ(Event(), R"(mission_complete {"UserID":"me","Platform":"","mission_reference":"mission_2"})");
    // Each timing becomes a property under its own name, given in seconds as a number.
    analytics.ReportLoadingTimes({{"Splash", TimeSpan::FromSeconds(1.5)}});
    EXPECT_EQ(Event(), R"(app_loading_timings {"UserID":"me","Platform":"","Splash":1.5})");

    // Looks at the properties registered for all events, which Calls() leaves out. They must be in
    // place by the first tracked event.
    const Json registered = Reports("analytics", "Track").front()["superProperties"];
    EXPECT_EQ(registered.Size(), 5u);
    EXPECT_EQ(registered["$app_build_number"].AsInt(), 472);
}

TEST_F(MixpanelWrapperTest, TheWalletLeavesOutWhatIsUnreadableAndTheEventIsStillSent) {
    // Of these balances only two are reported: box_2 as the box amount, so 4 and not the sum of 5,
    // and the tokens, which count as 7 although written as a string. The other entries leave no
    // property behind and do not stop the event.
    GamesparksConfigUpdater::I().SetUserDataJson(R"({"userInfos": {"xpInfos": {"nbrOfXpsInThatLevel": 30},
        "currencyInfos": {"box_1": 1, "hard_currency_2": 99, "cash": 2.5, "box_2": 4, "soft_currency_1": "7"}}})");
    UserData::I().CurrentUser().extraLives = 3;
    const std::string state = R"("box_amount":4,"el_amount":3,"token_amount":7,"xp_amount":30)";

    analytics.OnSecretGame("x");
    EXPECT_EQ(Event(), R"(secret-game {"Name":"x",)" + state + "}");

    // Days since install are cut to whole days, so 2.9 is sent as 2.
    UserData::I().CurrentUser().createdAt = DateTime::UtcNow().AddDays(-2.9).ToString();
    analytics.OnV2ReturningUserSuccess("u");
    EXPECT_EQ(Event(), R"(V2 ReturningUser Success {"UserID":"u",)" + state + R"(,"Days_Since_Install":2})");

    // Not every event carries the wallet: this one has just its two arguments, although the
    // balances are still set.
    analytics.OnSignupPage("u", "g");
    EXPECT_EQ(Event(), R"(Signup Page {"UserID":"u","GameID":"g"})");
}

TEST_F(MixpanelWrapperTest, ProfileChangesNameTheUserAndAreFlushed) {
    analytics.OnV2PhoneNumberNotValid("u", "voip", "c");
    // The order matters: the client has to be told whose profile it is before any property is set,
    // and the flush comes last so that it covers all of them.
    EXPECT_THAT(Calls(), ElementsAre(R"(Track V2 PhoneNumber Not Valid {"UserID":"u","LineType":"voip","Carrier":"c"})",
                                     "Identify u", "Set $payfone_status not valid", "Set $line_type voip",
                                     "Set $carrier c", "Flush"));
    analytics.OnIncrementPracticeGamesPlayed();
    EXPECT_THAT(Calls(), ElementsAre("Identify me", "Increment $practice_games_played 1",
                                     "Increment $total_games_played 1", "Flush"));
    // Losing a follower is sent as an increment of -1, so the client needs no current total.
    analytics.OnDecreaseFollowers();
    EXPECT_THAT(Calls(), Contains("Increment $following -1"));
    analytics.OnIsReferred("True");
    EXPECT_THAT(Calls(), Contains("Set $is_reffered True"));

    for (const int total : {0, 0, 5}) analytics.OnTotalPrizeMoneyEarned(total);
    // Three calls lead to two changes, because a total equal to the last one sent is not sent
    // again. The first 0 does count as a change.
    EXPECT_THAT(Calls(), Contains(testing::StartsWith("Set $total_prize_money_earned")).Times(2));

    Service<Application>().SetPaused(true);
    Service<Application>().SetPaused(false);
    // Going to the background and coming back gives one flush, not two.
    EXPECT_THAT(Calls(), ElementsAre("Flush"));
}

TEST_F(MixpanelWrapperTest, AnInstallsAttributionWaitsForItsUser) {
    Service<Settings>().Set("prodAdminUser", "https://admin.example/users/{0}");
    // The install is reported before the user is known. Its event goes out at once, while the
    // values for the profile are put into preferences until FillUserInfo names the user.
    analytics.OnAppsFlyerFBInstall({.afStatus = "Organic", .isFb = "true", .campaign = "spring", .mediaSource = "ads"});
    EXPECT_THAT(Event(), testing::EndsWith(R"("media_source":"Organic"})"));
    EXPECT_EQ(Service<Preferences>().GetString("media_source"), "ads");

    analytics.FillUserInfo("u", "", "", "e", "p", "c", "n", "gaid");
    // The user id replaces {0} in the configured address. The waiting attribution is written with
    // SetOnce, which keeps a value the profile already has.
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"Set $userlink https://admin.example/users/u",
                                                "Set $app_build_number 472", "Set $android_GAID gaid",
                                                "SetOnce $fb_campaign_name spring", "SetOnce $media_source Organic"}));
    // The stored values are removed once handed over, which is why the same call below sends no
    // SetOnce again.
    EXPECT_FALSE(Service<Preferences>().HasKey("campaign"));

    analytics.FillUserInfo("u", "", "", "e", "p", "c", "n", "gaid");
    EXPECT_THAT(Calls(), testing::Not(Contains(testing::StartsWith("SetOnce"))));
}

}  // namespace
}  // namespace zelto
