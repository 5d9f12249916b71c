/*
 * Checks loading from project text to playable scene: which records make a load fail, which are
 * skipped, and how the loader waits for assets. A failed load must return false with a message and
 * leave no objects of that project behind. The last two tests build their own runtime instead of
 * using the fixture, one to compare whole end states by seed, the other to play projects altered
 * at random.
 */
#include "engine/core/WSavedStateManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Time.h"
#include "support/engine/GameTest.h"
#include "support/engine/HostilePlay.h"
#include "support/engine/ProjectMutator.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using LoaderTest = GameTest;

TEST_F(LoaderTest, AnUnreadableRecordFailsTheLoadSayingWhere) {
    ExpectError("The game cannot be loaded");
    const std::pair<std::function<void(Project&)>, const char*> cases[] = {
        {[](Project& p) { p.Document().Set("Starting Scene", "Lost"); }, R"(none called "Lost")"},
        {[](Project& p) { p.AddObject("A").With("Camera", "Eye"); }, R"(object "A": behaviour "Eye": cannot add)"},
        {[](Project& p) { p.AddNumber("N").Version("1.x"); }, R"(global parameter "N": "Version" "1.x")"},
        {[](Project& p) { p.AddAsset("Movie", "m"); }, R"(asset "m": unknown "Asset Type" "Movie")"},
        {[](Project& p) { p.AddRule("odd").Logic("Xor"); }, R"(rule "#1 odd": unknown "Logical Operator")"},
        {[](Project& p) { p.Always(SendScore().With("Event Type", 1)); }, R"(unknown "Event Type")"},
    };
    for (const auto& [spoil, message] : cases) {
        // A new project for each case, so that the one spoiled record is what the message must
        // name.
        Project project;
        spoil(project);
        EXPECT_FALSE(host.Load(project.Text()));
        EXPECT_THAT(WSavedStateManager::GetInstance()->Failure(), HasSubstr(message));
    }
    EXPECT_FALSE(host.Load("{"));

    // Loading again, as the app does, finds the scene whole.
    Environment().InitOnAwake();
    game.AddNumber("Score", 3);
    game.ScoreFrom("Score");
    game.Always(SendScore());
    Play(1);
    EXPECT_THAT(Scores(), ElementsAre(3));
    // The project describes no object, so these four are the ones the environment brings itself.
    EXPECT_EQ(Environment().Objects().size(), 4);
}

TEST_F(LoaderTest, NothingIsBuiltUntilEveryAssetHasArrived) {
    ExpectError("asset \"lost\" did not arrive");
    AddImage("here", 1, 1);
    game.AddObject("A");
    game.AddAsset("Sprite", "here");
    // The same asset listed twice must not keep the load waiting for a second arrival, nor may a
    // built-in sound, which has no file added here.
    game.SceneRecord()["Assets"].Add(game.SceneRecord()["Assets"][0].Clone());
    game.AddAsset("Sound", "built-in");
    EXPECT_TRUE(host.Load(game.Text()));

    game.AddAsset("Sprite", "lost");
    const double start = Time::Now();
    EXPECT_FALSE(host.Load(game.Text()));
    EXPECT_NEAR(Time::Now() - start, 20, 0.2);
    // The earlier load did build an A, so this also shows that the old scene is gone after the
    // failed one.
    EXPECT_EQ(Environment().GetObject("A"), nullptr);

    // The loss is known at once, and a load given up then tells nobody.
    WSavedStateManager& loader = *WSavedStateManager::GetInstance();
    bool isTold = false;
    loader.LoadWexor(game.Text(), false, [&](bool) { isTold = true; });
    RunFrame();
    EXPECT_TRUE(loader.HasLostAsset());
    loader.AbandonLoad();
    EXPECT_FALSE(loader.IsLoading());
    // Runs past the 20 seconds after which a waiting load gives up, so a callback still pending
    // would have been called by now.
    RunFor(25);
    EXPECT_FALSE(isTold);
    EXPECT_EQ(Environment().GetObject("A"), nullptr);
}

TEST_F(LoaderTest, RecordsOfOtherKindsAreSkippedAndColliderValuesComeLast) {
    game.Document()["Global Parameters"].Add(Behavior("WBaseBehavior", "Stray").Record());
    game.Document().Set("Leaderboard", Behavior("WCameraBehavior", "Leaderboard").Record());
    // The collider values are stored with the behaviour named Sprite, yet they must arrive on Base
    // and not be overwritten by the size taken from the object.
    game.AddObject("A").With("WGroupBehavior", "Sprite", {{"Edit Collider", true}, {"Collider Size", Vec3(4, 2, 1)}});
    Play(1);
    EXPECT_EQ(Environment().GetObject("Varialbe")->Behaviors().size(), 1);
    EXPECT_EQ(Environment().GetObject("Leaderboard")->Behaviors().size(), 0);
    EXPECT_EQ(Property("A", "Base", "Collider Size"), WValue(Vec3(4, 2, 1)));
}

TEST(RepeatabilityTest, TheSameProjectAndSeedGiveTheSameState) {
    Project game;
    game.AddCoord("Spot")
        .Set("IsRandom", true)
        .Set("RandomGenerationAtEventUse", true)
        .Set("RandomRect", Rect{0, 0, 3, 3});
    game.AddObject("Gun");
    game.AddObject("Shot").Class("Shots").Trigger();
    game.Always(On("Gun").Call("SetPosition", ParameterValue("Spot")))
        .Do(On("Gun").Call("CloneObject", ObjectNamed("Shot")));
    game.When(Each("Shots").Call("CollidedWithObject").WithEach("Shots")).Do(Affected("Shots").Call("RemoveClone"));

    const auto stateWith = [&](std::uint64_t seed) {
        TestRuntime runtime;
        GameHost host(runtime);
        // Seeded before the load, so that draws made while loading or starting repeat too. Runtime
        // and host are new for each call, and nothing carries over from the previous one.
        Service<Random>().Seed(seed);
        EXPECT_TRUE(host.Load(game.Text()));
        host.Environment().Run();
        runtime.RunFrames(60);
        std::string state;
        for (const WObject* object : host.Environment().Objects()) state += object->ToJSON().Dump();
        return state;
    };
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both long dumps on failure.
    EXPECT_TRUE(stateWith(1) == stateWith(1));
    EXPECT_FALSE(stateWith(1) == stateWith(2));
}

TEST(HostileProjectTest, FailsItsLoadOrPlaysOn) {
    // Built under a short-lived runtime of its own, which is gone before the loop creates the
    // next, so two are never alive together.
    ProjectMutator mutator = [] {
        const TestRuntime runtime;
        return ProjectMutator();
    }();
    for (std::uint64_t project = 0; project < 20; ++project) {
        const Json document = ProjectMutator::StartingPoint();
        // Project 0 stays unaltered and project 7 gets seven changes, numbered 700 to 706. With at
        // most 19 steps the numbers do not repeat, and a failing project can be made again from
        // its number alone.
        for (std::uint64_t step = 0; step < project; ++step) mutator.Mutate(document, project * 100 + step);
        TestRuntime runtime;
        EXPECT_NO_THROW(PlayHostileProject(runtime, document.Dump())) << project;
    }
}

}  // namespace
}  // namespace zelto
