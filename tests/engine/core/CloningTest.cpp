/*
 * Checks how objects are copied during a run: clones drawn from a pool and returned to it, plain
 * duplicates, and the limits that keep both from growing without end. The fixture has a Gun whose
 * rule clones Shot; tests either add rules that clone or call Fire to make one clone directly. At
 * Run copies of Shot are made in advance, and Stop has to clear away clones, their rules and their
 * nodes.
 */
#include "ProbeBehavior.h"
#include "engine/core/rules/WEventManager.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

class CloningTest : public GameTest {
protected:
    CloningTest() {
        ProbeBehavior::Register();
        game.AddObject("Gun").At(1, 2).Rotation(90);
        game.When(On("Gun").Call("TouchUp")).Do(On("Gun").Call("CloneObject", ObjectNamed("Shot")));
    }

    WSceneObject& Fire() {
        Call("Gun", "Base", "CloneObject", Argument("Shot"));
        // The newest object of that name comes last, so this is the clone just made, provided that
        // cloning succeeded.
        return *AllNamed("Shot").back();
    }
    int NodesUnderRoot() { return Environment().RootObject().ChildCount(); }
    std::size_t RuleCount() { return Environment().EventManager().Events().size(); }

    // Initialised before the constructor's body runs, so Shot stands ahead of Gun in the project.
    // The handle lets a test alter the record until it loads.
    Object shot = game.AddObject("Shot").At(9, 9).Class("Shots").With("Probe", "Probe", {{"Depth Index", 5}});
};

TEST_F(CloningTest, ACloneTakesTheModelsCurrentValuesAndRulesAndEndsWithTheRun) {
    game.Always(On("Shot").Call("MoveUp", 1));
    Load();
    // Counted before Run, because the waiting copies add nodes of their own.
    const int nodes = NodesUnderRoot();
    Run();
    EXPECT_EQ(Environment().Pools().Waiting("Shot"), 7);
    EXPECT_THAT(Environment().GetObjectClass("Shots"), SizeIs(8));

    BehaviorOf("Shot", "Probe").SetProperty("Speed", 6.0f);
    const Ref<WSceneObject> clone = Fire();
    RunFrame();
    // The clone starts at the Gun's (1, 2) with its angle of 90, and its own copy of the MoveUp
    // rule lifts it by 1. Its depth is 6, one above the model's 5.
    EXPECT_THAT(Vec2(clone->GetNode().LocalPosition()), Near({1, 3}));
    EXPECT_NEAR(clone->Base().Angle(), 90, 1e-3);
    EXPECT_EQ(clone->GetBehaviorByName("Probe")->GetFloat("Speed"), 6);
    EXPECT_EQ(clone->FirstDepthIndex(), 6);
    EXPECT_EQ(RuleCount(), 3);  // Not the rule that clones it.

    Stop();
    EXPECT_FALSE(clone);
    EXPECT_EQ(NodesUnderRoot(), nodes);
    EXPECT_EQ(RuleCount(), 2);
    EXPECT_EQ(Environment().CurrentHighestSortOrderIndex(), 5);
}

TEST_F(CloningTest, ARemovedCloneWaitsAtTheBackOfItsPoolOnlyOnce) {
    game.When(On("Shot").Call("ExistedLongerThan", 0.05))
        .Do(On("Shot").Call("RemoveClone"))
        .Do(On("Shot").Call("RemoveClone"));
    Play();
    WSceneObject& first = Fire();
    RunFrames(2);
    EXPECT_THAT(AllNamed("Shot"), SizeIs(1));
    EXPECT_EQ(Environment().Pools().Waiting("Shot"), 7);

    // Seven wait and the first one was put back last, so six other clones come out before it. Had
    // its second RemoveClone counted, it would be in the pool twice.
    for (int i = 0; i < 6; ++i) EXPECT_NE(&Fire(), &first);
    EXPECT_EQ(&Fire(), &first);
    EXPECT_EQ(first.GetComponent<ProbeBehavior>()->toggles, 1);
    // The pool is empty now, so one more clone is made, and eight wait once all have been removed.
    Fire();
    RunFrames(2);
    EXPECT_EQ(Environment().Pools().Waiting("Shot"), 8);
    EXPECT_EQ(RuleCount(), 2);
}

TEST_F(CloningTest, AClassWideRemovalSkipsTheMemberAfterEachRemovedOne) {
    game.When(OnSystem().Call("SceneStart")).Do(Each("Shots").Call("RemoveClone"));
    Play();
    for (int i = 0; i < 4; ++i) Fire();
    RunFrame();
    // Of four clones the first and third go, and the second and fourth are passed over.
    EXPECT_EQ(Environment().ActiveClonedObjects(), 2);
}

TEST_F(CloningTest, AClassThatClonesItselfGrowsByStepsAndOnlySoFar) {
    game.Always(Each("Shots").Call("CloneObject", ObjectNamed("Shot")));
    Play();
    Environment().Pools().maxGrowth = 150;
    RunFrame();
    EXPECT_EQ(Environment().ActiveClonedObjects(), 8);
    RunFrames(10);
    // The seven made in advance plus the allowed growth of 150.
    EXPECT_EQ(Environment().ActiveClonedObjects(), 157);
}

TEST_F(CloningTest, AHeapOfTriggersStopsGrowingBeforeItsContactsChokeTheGame) {
    shot.Trigger();
    game.Always(Each("Shots").Call("CloneObject", ObjectNamed("Shot")));
    Play(8);
    EXPECT_LT(Environment().ActiveClonedObjects(), 300);
}

TEST_F(CloningTest, CopiesAreNumberedWhileStoppedAndCappedWhileRunning) {
    Load();
    WSceneObject* copy = Environment().DuplicateObject(SceneObject("Shot"));
    EXPECT_EQ(copy->Name(), "Shot-c1");
    EXPECT_EQ(Environment().DuplicateObject(*copy)->Name(), "Shot-c2");

    Run();
    int made = 0;
    while (Environment().DuplicateObject(SceneObject("Gun"))) ++made;
    // The loop ends at the first null. Drawing on the pool does not get round that limit for Gun,
    // but Shot can still be cloned.
    EXPECT_EQ(made, 101);
    EXPECT_EQ(Environment().DuplicateObject(SceneObject("Gun"), {.usePool = true}), nullptr);
    EXPECT_TRUE(Fire().createdAtRuntime);
}

TEST_F(CloningTest, ARuleCanRestartTheSceneUnderItsOwnTargets) {
    game.AtStart().Do(On("Gun").Call("CloneObject", ObjectNamed("Shot")));
    // The model stands at x = 9, so the condition picks the clone at the Gun's x = 1. RestartScene
    // takes that clone away while two actions still aim at it; they must not touch the rebuilt
    // scene, where Gun is back at (1, 2).
    game.When(Each("Shots").Call("IsLeftOfCoordinate", 5))
        .Do(OnSystem().Call("RestartScene"))
        .Do(Affected("Shots").Call("MoveUp", 1))
        .Do(On("Gun").Call("SetPositionToObject").WithAffected("Shots"));
    Play(6);
    EXPECT_EQ(Position("Gun"), Vec2(1, 2));
    EXPECT_THAT(AllNamed("Shot"), SizeIs(2));
}

TEST_F(CloningTest, DepthsSwapAndCloseUp) {
    for (const int depth : {2, 9})
        game.AddObject(std::to_string(depth)).With("Probe", "Probe", {{"Depth Index", depth}});
    Load();
    const auto depths = [&] {
        return std::vector{SceneObject("Shot").FirstDepthIndex(), SceneObject("9").FirstDepthIndex()};
    };
    Environment().OnSendForward(SceneObject("Shot"));
    // Shot at 5 trades places with the next one above, at 9. Removing the object at 2 then lowers
    // both by one.
    EXPECT_THAT(depths(), ElementsAre(9, 5));
    Environment().RemoveObject(SceneObject("2"), {.sort = true});
    EXPECT_THAT(depths(), ElementsAre(8, 4));
    EXPECT_EQ(Environment().CurrentHighestSortOrderIndex(), 8);
}

}  // namespace
}  // namespace zelto
