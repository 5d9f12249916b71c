#include "server/ScoreOutbox.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "server/UserData.h"
#include "server/backend/GamesparksManager.h"
#include "support/server/SandboxTest.h"

namespace zelto {
namespace {

class ScoreOutboxTest : public SandboxTest {
protected:
    static std::filesystem::path Folder() { return Service<Folders>().data; }
};

TEST_F(ScoreOutboxTest, ScoresThatAnEarlierVersionKeptAreSentWithTheirIdsAndNotLost) {
    AllowError("response with errors");
    const sandbox::Account account = SignIn("ann");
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

    UserData::I().SetUserToken(account.token);
    Settle();
    EXPECT_TRUE(ScoreOutbox::I().HasWaitingScores());
    Await(GamesparksManager::I().AuthenticateUser(
        account.id, account.handle, "", account.token, [] {}, [] {}));
    Settle();
    const sandbox::Request sent = LastRequest("SEND_TOURNAMENT_SCORE");
    EXPECT_EQ(Json::Parse(sent.body)["requestId"].AsString(), "old-1");
    EXPECT_EQ(server.Count("SEND_TOURNAMENT_SCORE"), 1) << "only the signed-in player's";
    EXPECT_FALSE(ScoreOutbox::I().HasWaitingScores()) << "refused, as no entry was paid, and so dropped";
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains(testing::HasSubstr("a tournament score was refused")));
}

}  // namespace
}  // namespace zelto
