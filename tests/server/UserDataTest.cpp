/*
 * Follows `UserData` through sign-in, storing, reloading and sign-out against the sandbox server.
 * The fixture notes two streams, the authentication statuses and the failures of the three
 * download steps, and the tests compare them whole, so that a report too many fails as surely as
 * one that is missing. What the server holds is often changed behind the program's back, to tell a
 * fresh value from a remembered one.
 */
#include "server/UserData.h"

#include "platform/core/Preferences.h"
#include "server/ServerReports.h"
#include "support/server/BadReplies.h"
#include "support/server/SandboxTest.h"

namespace zelto {
namespace {

using testing::ElementsAre;

class UserDataTest : public SandboxTest {
protected:
    UserDataTest() { Listen(); }

    static UserData& User() { return UserData::I(); }
    static Preferences& Stored() { return Service<Preferences>(); }

    // Subscriptions end with the runtime that they were made in, so this runs in the constructor
    // and again after each restart.
    void Listen() {
        User().onUserAuthenticationStatusChanged.Subscribe(this, [this](bool status) { statuses.push_back(status); });
        // The note is the step followed by the error, such as "token 500 : Internal Server Error";
        // the first argument of the report is left out.
        const auto noteAs = [this](std::string step) {
            return [this, step](const std::string&, const std::string& error) { failures.push_back(step + error); };
        };
        Service<ServerReports>().tokenCheckFailed.Subscribe(this, noteAs("token "));
        Service<ServerReports>().winsDownloadFailed.Subscribe(this, noteAs("wins "));
        Service<ServerReports>().userDownloadFailed.Subscribe(this, noteAs("user "));
    }

    /// Quits, starts again and loads the stored user.
    void Relaunch() {
        RestartRuntime();
        Listen();
        Reload();
    }

    void Reload() {
        // Cleared before the load, so that the lists hold only what this load reports and not the
        // earlier sign-in.
        statuses.clear();
        failures.clear();
        User().Load();
        Settle();
    }

    std::vector<bool> statuses;
    std::vector<std::string> failures;
};

TEST_F(UserDataTest, AUserSignsInIsStoredReloadedAndRefreshed) {
    User().Load();
    // With no user stored the answer is known at once, so no `Settle` is needed before this.
    EXPECT_THAT(statuses, ElementsAre(false));
    EXPECT_TRUE(User().firstLaunch);
    EXPECT_EQ(User().UserID(), "anonymous");

    User().firstLaunch = false;
    User().SetNewMessages(2);
    const sandbox::Account account = SignIn("ann");
    EXPECT_THAT(statuses, ElementsAre(false, true));
    EXPECT_EQ(Stored().GetString("userToken"), account.token);
    // The stored number runs opposite to the field: it is 1 after `firstLaunch` was set to false.
    EXPECT_EQ(Stored().GetInt("firstLaunch"), 1);
    const int firstLives = User().LastEL();
    EXPECT_EQ(firstLives, server.Balance(account.id, "hard_currency_2"));

    // Changed on the server only, so the 17 seen after the relaunch must have been downloaded.
    server.SetBalance(account.id, "hard_currency_2", 17);
    Relaunch();
    EXPECT_THAT(statuses, ElementsAre(true));
    EXPECT_EQ(User().UserHref(), account.href);
    EXPECT_EQ(User().UserID(), account.id);
    EXPECT_EQ(User().lastUserName, "ann");
    EXPECT_EQ(User().NewMessages(), 2);
    EXPECT_EQ(User().CurrentUser().extraLives, 17);
    // `LastEL` keeps the count from the sign-in, while `CurrentUser().extraLives` follows the
    // server.
    EXPECT_EQ(User().LastEL(), firstLives);
    EXPECT_FALSE(Json::Parse(User().leaderboardMonthJson)["objects"].IsEmpty());

    server.SetBalance(account.id, "hard_currency_2", 4);
    Await(User().LoadExtraLives([](bool loaded) { EXPECT_TRUE(loaded); }));
    EXPECT_EQ(User().CurrentUser().extraLives, 4);

    // No reload follows this change: the new state has to arrive with the save, and the notes just
    // written must survive it.
    server.Patch("users", account.id, R"({"state": "limited"})");
    User().CurrentUser().SetUserData("notes");
    User().SaveUserData();
    Settle();
    EXPECT_TRUE(User().CurrentUser().IsSuspended());
    EXPECT_EQ(User().CurrentUser().userData, "notes");
}

TEST_F(UserDataTest, OfficialScoresAreRememberedAndPracticeScoresAreNot) {
    AnswerNext("/api/scores", R"({"objects": [{"wexor": {"href": "/wexors/a"}, "value": 30},
        {"wexor": {"href": "/wexors/a"}, "value": 10},
        {"wexor": {"href": "/wexors/b"}, "value": 5, "is_from_practice": true}]})");
    SignIn();
    // Of 30 and 10 for `/wexors/a`, 10 is stored, which is both the lower and the later one. The
    // practice score for `/wexors/b` stores nothing, yet the history below keeps all 3 objects.
    EXPECT_EQ(Stored().GetFloat("user_scores_/wexors/a"), 10);
    EXPECT_FALSE(User().HasUserScores("/wexors/b"));
    EXPECT_EQ(Json::Parse(User().gameHistoryJson)["objects"].Size(), 3u);
}

TEST_F(UserDataTest, AUselessReplyAtAnyStepFailsOnceAndLosesNothing) {
    const sandbox::Account account = SignIn("ann");
    const std::string history = User().gameHistoryJson;
    // Each request is paired with the prefix that `Listen` gives its failure, so a failure
    // reported by the wrong step is caught.
    const std::pair<std::string, std::string> steps[] = {
        {"test_authentication", "token "}, {"/api/scores", "wins "}, {"/api/users/", "user "}};
    for (const auto& [pattern, step] : steps) {
        for (const sandbox::Fault& fault : BadReplies(pattern)) {
            SCOPED_TRACE(pattern + " " + fault.body);
            server.Inject(fault);
            Reload();
            // Faults are removed after each round, so that a reload meets one bad reply and no
            // more.
            server.ClearFaults();
            EXPECT_THAT(statuses, ElementsAre(false));
            // The text depends on the bad reply: "200 : OK" stands for one that arrived with a
            // good status but a useless body.
            EXPECT_THAT(failures, ElementsAre(testing::AnyOf(step + "NA", step + "500 : Internal Server Error",
                                                             step + "200 : OK")));
            // A failed load reports false but signs nobody out: the token, the user and the
            // history stay for the next attempt.
            EXPECT_EQ(Stored().GetString("userToken"), account.token);
            EXPECT_EQ(User().CurrentUser().handle, "ann");
            EXPECT_EQ(User().gameHistoryJson, history);
        }
    }
    for (const LogLevel level : {LogLevel::Info, LogLevel::Warning}) {
        EXPECT_THAT(Logged(level), testing::Each(testing::Not(testing::HasSubstr(account.token))));
    }
}

TEST_F(UserDataTest, AnHrefWithoutAnIdIsAFailedCheck) {
    AnswerNext("test_authentication", R"({"user_href": "users/x"})");
    User().SetUserToken("TOKEN");
    Settle();
    EXPECT_THAT(statuses, ElementsAre(false));
    // `IsLogin` holds as soon as there is a token, while `IsUserLoggedIn` also needs a check that
    // gave a usable user.
    EXPECT_TRUE(User().IsLogin());
    EXPECT_FALSE(User().IsUserLoggedIn());
}

TEST_F(UserDataTest, AnUnknownTokenClearsEverything) {
    SignIn();
    User().SetSoundsMute(true);
    User().SetTotalGamesPlayed(3);
    // Written straight to the preferences, so nothing is checked until the relaunch loads it.
    Stored().SetString("userToken", "FORGOTTEN");
    Relaunch();
    // An unknown token gives two reports and wipes the user, unlike a useless reply, which gives
    // one and keeps everything.
    EXPECT_THAT(statuses, ElementsAre(false, false));
    EXPECT_FALSE(User().IsLogin() || User().IsUserIDExist() || User().SoundsMute());
    for (const char* key : {"userToken", "userID", "gamesPlayed", "Warned_upload"})
        EXPECT_FALSE(Stored().HasKey(key)) << key;
}

TEST_F(UserDataTest, ADownloadUnderWayDoesNotUndoASignOut) {
    SignIn();
    User().ReloadUser();  // Its requests go side by side, so the sign-out comes before any of their answers.
    User().ResetUser();
    Settle();
    // The first status is from the sign-in, the second from `ResetUser`. Another true would mean
    // that a late answer had signed the player in again.
    EXPECT_THAT(statuses, ElementsAre(true, false));
    EXPECT_EQ(User().CurrentUser().handle, "");
}

TEST_F(UserDataTest, AnOlderReadOfTheRecordThatComesLastUndoesNothingOfANewerOne) {
    const sandbox::Account account = SignIn();
    const auto whole = [] { return User().DownoadUserData(); };
    const auto lives = [] { return User().LoadExtraLives([](bool loaded) { EXPECT_TRUE(loaded); }); };
    // All four pairings of the two kinds of read, as each kind could overwrite the other's lives
    // with an older count.
    const struct {
        const char* name;
        std::function<Task<>()> older, newer;
        bool isNewerWhole;
    } cases[] = {{"whole after whole", whole, whole, true},
                 {"whole after lives", whole, lives, false},
                 {"lives after whole", lives, whole, true},
                 {"lives after lives", lives, lives, false}};
    int round = 0;
    for (const auto& [name, older, newer, isNewerWhole] : cases) {
        SCOPED_TRACE(name);
        statuses.clear();
        const std::string before = User().CurrentUser().description;
        // Carried out at once, its reply held up behind that of the newer read.
        server.Inject({.pattern = "GET /api/users/" + account.id, .kind = sandbox::Fault::Kind::Delay});
        const Task<> first = older();
        // The older read is started but not awaited. Once the server holds its reply, that reply
        // is fixed with the old balance, and only then may the values change.
        ASSERT_TRUE(RunUntil([this] { return server.Held().count == 1; }));
        // Gives 21 to 24, a new number in each round, so a value left from the round before cannot
        // pass. In round 2 the lives end at 22, while the description stays "whole after whole"
        // from round 1.
        const int livesNow = 20 + ++round;
        server.SetBalance(account.id, "hard_currency_2", livesNow);
        server.Patch("users", account.id, Json::Object({{"description", name}}).Dump());
        Await(newer());
        server.ClearFaults();
        Await(first);
        Settle();
        EXPECT_EQ(User().CurrentUser().extraLives, livesNow);
        // The rest of the record comes from the latest whole read, which may be the older one.
        EXPECT_EQ(User().CurrentUser().description, isNewerWhole ? name : before);
        EXPECT_THAT(failures, ElementsAre());
        EXPECT_THAT(statuses, testing::Each(true));
    }
}

TEST_F(UserDataTest, FlagsLiveUnderTheirKeys) {
    User().SetBonusAlreadyShowed(BonusType::last_referrred, "today");
    // The key is "bonus_" and the name of the type, and the date is wrapped in a JSON object.
    EXPECT_EQ(Stored().GetString("bonus_last_referrred"), R"({"Date":"today"})");
    EXPECT_TRUE(User().BonusAlreadyShowed(BonusType::last_referrred, "today"));
    EXPECT_FALSE(User().BonusAlreadyShowed(BonusType::empty_extra_lives, ""));

    User().SetFiveGamesPlayedHintShowed(true);
    EXPECT_TRUE(Stored().HasKey("five_games_played_hint_showed"));
    User().SetFiveGamesPlayedHintShowed(false);
    EXPECT_FALSE(User().GetFiveGamesPlayedHintShowed());

    // The value 2 tells two readings apart: `isRated` takes it as set, `soundsMute` does not.
    Stored().SetInt("isRated", 2);
    Stored().SetInt("soundsMute", 2);
    EXPECT_TRUE(User().GetIsRated());
    EXPECT_FALSE(User().GetSoundsMute());
}

}  // namespace
}  // namespace zelto
