/*
 * Most of these tests plant an `outbox.json` in the data folder, restart the runtime and call
 * `ScoreOutbox::Init`, then look at three places: `pending.json` for the scores that were taken
 * over, the folder for what became of the old file, and the sandbox server for what was sent. The
 * file has to be there before `Init` runs, as that call takes it in. The last test plants nothing
 * and sends scores directly while the disk is full.
 */
#include "server/ScoreOutbox.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "server/UserData.h"
#include "server/backend/GamesparksManager.h"
#include "support/FullDisk.h"
#include "support/server/SandboxTest.h"

namespace zelto {
namespace {

using testing::HasSubstr;

class ScoreOutboxTest : public SandboxTest {
protected:
    static std::filesystem::path Folder() { return Service<Folders>().data; }
};

TEST_F(ScoreOutboxTest, ScoresThatAnEarlierVersionKeptAreSentWithTheirIdsAndNotLost) {
    // The sandbox refuses the score, as no entry was paid, and the refusal is logged as an error
    // that would otherwise fail the test at its end.
    AllowError("response with errors");
    const sandbox::Account account = SignIn("ann");
    // The two records differ in their user: `old-1` belongs to the account that signs in below,
    // `other-1` to one that never does.
    const std::string outbox = R"({"scores": [
        {"kind": "tournament", "tournamentRef": "sky-cup-1", "score": 40, "missionVersion": 0, "id": "old-1",
         "user": ")" + account.href +
                               R"("},
        {"kind": "tournament", "tournamentRef": "sky-cup-1", "score": 50, "missionVersion": 0, "id": "other-1",
         "user": "/users/someone-else"}]})";
    ASSERT_TRUE(Files::WriteText(Folder() / "outbox.json", outbox));
    RestartRuntime();
    ScoreOutbox::Init();
    EXPECT_FALSE(std::filesystem::exists(Folder() / "outbox.json"));
    EXPECT_THAT(Files::ReadText(Folder() / "pending.json").value_or(""), testing::HasSubstr("other-1"));

    // A token alone sends nothing: after this `Settle` the score still waits, and it goes out only
    // once `AuthenticateUser` has been through.
    UserData::I().SetUserToken(account.token);
    Settle();
    EXPECT_TRUE(ScoreOutbox::I().HasWaitingScores());
    Await(GamesparksManager::I().AuthenticateUser(
        account.id, account.handle, "", account.token, [] {}, [] {}));
    Settle();
    const sandbox::Request sent = LastRequest("SEND_TOURNAMENT_SCORE");
    EXPECT_EQ(Json::Parse(sent.body)["requestId"].AsString(), "old-1");
    EXPECT_EQ(server.Count("SEND_TOURNAMENT_SCORE"), 1) << "only the signed-in player's";
    // False although `other-1` was not sent: another user's score does not count as waiting for
    // this player.
    EXPECT_FALSE(ScoreOutbox::I().HasWaitingScores()) << "refused, as no entry was paid, and so dropped";
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains(testing::HasSubstr("a tournament score was refused")));
}

TEST_F(ScoreOutboxTest, AnOutboxGoesOnlyOnceItsScoresAreKeptAndADamagedOneIsSetAside) {
    AllowError("Cannot");  // The preferences on a full disk.
    const std::string whole = R"({"scores": [
        {"kind": "stage", "stageRef": "1", "score": 40, "id": "old-1", "user": "/users/ann"},
        {"kind": "stage", "stageRef": "1", "score": 50, "id": "old-2", "user": "/users/ann"}]})";
    // The cut falls inside the second record, right after the opening quote of its id. The file as
    // a whole is no longer valid JSON, yet its first record is complete and must be rescued.
    const std::string cut = whole.substr(0, whole.find("old-2"));
    ASSERT_TRUE(Files::WriteText(Folder() / "outbox.json", cut));
    {
        // The inner block keeps the disk full for the restart and `Init` only, so `pending.json`
        // cannot be written in this first attempt but can in the second.
        const FullDisk full;
        RestartRuntime();
        ScoreOutbox::Init();
    }
    EXPECT_EQ(Files::ReadText(Folder() / "outbox.json"), cut) << "nothing could be kept in its place";
    // A rename makes no file larger and could succeed even on this full disk, so the missing name
    // shows that the outbox is set aside only after its scores are kept.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "outbox.json.damaged"));

    // The second start finds the same cut file and begins again from it, which works only because
    // the failed attempt left it untouched.
    RestartRuntime();
    ScoreOutbox::Init();
    EXPECT_FALSE(std::filesystem::exists(Folder() / "outbox.json"));
    EXPECT_EQ(Files::ReadText(Folder() / "outbox.json.damaged"), cut);
    const std::string pending = Files::ReadText(Folder() / "pending.json").value_or("");
    EXPECT_THAT(pending, HasSubstr("old-1"));
    // Records are counted from 1 in the log, so record 2 is the one that was cut.
    EXPECT_THAT(Logged(LogLevel::Warning),
                testing::Contains(HasSubstr("record 2 of " + (Folder() / "outbox.json").string() + " is not a score")));
    EXPECT_THAT(Logged(LogLevel::Warning),
                testing::Contains(HasSubstr("set aside as " + (Folder() / "outbox.json.damaged").string())));
}

TEST_F(ScoreOutboxTest, ARecordWhoseIdOrUserIsNoTextIsLeftOutAndTheOutboxSetAside) {
    // The first record has a number as its id, the second an object as its user, and only the
    // third is usable. One bad record must not cost the good ones after it.
    const std::string outbox = R"({"scores": [
        {"kind": "stage", "stageRef": "1", "score": 40, "id": 5, "user": "/users/ann"},
        {"kind": "stage", "stageRef": "1", "score": 50, "id": "old-2", "user": {"href": "/users/ann"}},
        {"kind": "stage", "stageRef": "1", "score": 60, "id": "old-3", "user": "/users/ann"}]})";
    ASSERT_TRUE(Files::WriteText(Folder() / "outbox.json", outbox));
    RestartRuntime();
    ScoreOutbox::Init();
    EXPECT_FALSE(std::filesystem::exists(Folder() / "outbox.json"));
    // The file set aside is the whole original, so `old-3` is in it as well as in `pending.json`.
    EXPECT_EQ(Files::ReadText(Folder() / "outbox.json.damaged"), outbox);
    const std::string pending = Files::ReadText(Folder() / "pending.json").value_or("");
    EXPECT_THAT(pending, HasSubstr("old-3"));
    EXPECT_THAT(pending, testing::Not(HasSubstr("old-2")));
    // The quotes matter: they would show an id 5 that had been turned into text, where a bare 5
    // would also match the score 50.
    EXPECT_THAT(pending, testing::Not(HasSubstr("\"5\"")));
    for (const char* record : {"record 1 of ", "record 2 of "}) {
        EXPECT_THAT(Logged(LogLevel::Warning),
                    testing::Contains(HasSubstr(record + (Folder() / "outbox.json").string() + " is not a score")));
    }
}

TEST_F(ScoreOutboxTest, PastTheHorizonAScoreThatNamesItsEntryIsSentStillAndOneThatNamesNoneIsGivenUpAndTold) {
    AllowError("response with errors");
    const sandbox::Account account = SignIn("ann");
    // Both records are alike but for `entry`, which alone decides whether a late score is still
    // sent.
    const std::string outbox = R"({"scores": [
        {"kind": "stage", "stageRef": "1", "score": 40, "entry": "entry-1", "id": "named-1", "user": ")" +
                               account.href + R"("},
        {"kind": "stage", "stageRef": "1", "score": 50, "id": "unnamed-1", "user": ")" +
                               account.href + R"("}]})";
    ASSERT_TRUE(Files::WriteText(Folder() / "outbox.json", outbox));
    RestartRuntime();
    ScoreOutbox::Init();
    // The clock goes an hour past the horizon after `Init` has taken the records in and before
    // anyone signs in, so neither score had a chance to be sent in time.
    TestClock().SetUtc(TestClock().Utc() + kLastSendHorizon + std::chrono::hours(1));

    UserData::I().SetUserToken(account.token);
    Await(GamesparksManager::I().AuthenticateUser(
        account.id, account.handle, "", account.token, [] {}, [] {}));
    Settle();
    ASSERT_EQ(server.Count("SEND_SCORE_4"), 1) << "the score that names its entry, which cannot pay twice";
    EXPECT_EQ(Json::Parse(LastRequest("SEND_SCORE_4").body)["requestId"].AsString(), "named-1");
    EXPECT_EQ(ScoreOutbox::I().TakeGivenUp(), 1) << "the other, for the player to be told";
    // `TakeGivenUp` hands its count over and starts again from zero, so the same loss is not told
    // twice.
    EXPECT_EQ(ScoreOutbox::I().TakeGivenUp(), 0) << "once";
    EXPECT_FALSE(ScoreOutbox::I().HasWaitingScores());
}

TEST_F(ScoreOutboxTest, AScoreThatCannotBeKeptIsSentOnceAndNotPromised) {
    AllowError("response with errors");
    AllowError("Cannot");
    SignIn("ann");
    const ScoreOutbox::TournamentScore score{.tournamentRef = "sky-cup-1", .score = 40};
    // The disk fills up only after the sign-in, which can still store its user, and stays full for
    // both sends below.
    const FullDisk full;
    // The request reaches the server, which counts it, but its answer is lost. With no copy on
    // disk to send again, the response has to carry `kNotKept` instead of promising a later try.
    server.Inject({.pattern = "SEND_TOURNAMENT_SCORE", .kind = sandbox::Fault::Kind::Drop});
    const GSDataResponse lost = Await(ScoreOutbox::I().SendTournamentScore(score));
    EXPECT_EQ(lost.errorsJson, ScoreOutbox::kNotKept);
    EXPECT_FALSE(ScoreOutbox::IsLeftWaiting(lost));
    EXPECT_FALSE(ScoreOutbox::I().HasWaitingScores());
    EXPECT_EQ(server.Count("SEND_TOURNAMENT_SCORE"), 1);

    // The fault was used up by the first send, so this one gets its answer. A refusal is an answer
    // too, and the full disk does not turn it into `kNotKept`.
    const GSDataResponse answered = Await(ScoreOutbox::I().SendTournamentScore(score));
    EXPECT_TRUE(answered.answered) << "refused, as no entry was paid, but answered";
    EXPECT_EQ(server.Count("SEND_TOURNAMENT_SCORE"), 2);
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains(HasSubstr("a tournament score was refused")));
}

}  // namespace
}  // namespace zelto
