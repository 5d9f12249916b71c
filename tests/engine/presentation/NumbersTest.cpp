/*
 * Checks counters and random numbers: their arithmetic, the label a counter can show, how their
 * names stay distinct, and how they start again with each run and each clone. Tests describe the
 * objects with the fixture's Counter helper, run them by frames, and read either the displayed
 * text or the behavior itself. Names matter throughout, because rules and links find a counter by
 * its name on an object. The last test needs no scene, as it calls the drawing function directly
 * with a chosen fraction.
 */
#include <set>

#include "engine/presentation/numbers/WCounterBehavior.h"
#include "engine/presentation/numbers/WRandomBehavior.h"
#include "platform/text/WorldLabel.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;

class NumbersTest : public GameTest {
protected:
    // The name is given twice, as the behavior's name and as its Name property, so that rules and
    // the property agree from the start.
    static Behavior Counter(const char* name, const char* value = "0") {
        return Behavior("WCounterBehavior", name, {{"Name", name}, {"Value", value}});
    }
    static std::vector<std::string> NamesOn(const WSceneObject& object) {
        std::vector<std::string> names;
        for (const WBehavior* behavior : object.Behaviors()) names.push_back(behavior->BehaviorName());
        return names;
    }
    // The label sits on a node below the object and exists only during a run, so the result is
    // null before Run and after Stop.
    WorldLabel* Display() const { return SceneObject("Hero").GetNode().GetComponentInChildren<WorldLabel>(); }
};

TEST_F(NumbersTest, ACounterCalculatesAndShowsItself) {
    game.AddObject("Hero").With(Counter("Lives", "1").Set("Display Value", true));
    Load();
    EXPECT_FALSE(Display());
    Run();
    EXPECT_EQ(Display()->Text(), "Lives:1");
    // Each step works on the result of the one before. Dividing by zero, a nan argument and a
    // product beyond a float's range leave the value alone. Setting "abc" changes the text but not
    // the number, so subtracting 1 afterwards goes from -7 to -8.
    const std::tuple<const char*, const char*, const char*> steps[] = {
        {"Add", "2.5", "3.5"},     {"Multiply", "4", "14"},    {"Divide", "0", "14"},   {"Divide", "-2", "-7"},
        {"Subtract", "nan", "-7"}, {"SetValue", "abc", "abc"}, {"Subtract", "1", "-8"}, {"Multiply", "3e38", "-8"},
    };
    for (const auto& [action, argument, shown] : steps) {
        Call("Hero", "Lives", action, argument);
        EXPECT_EQ(Display()->Text(), std::string("Lives:") + shown);
    }
    // The comparison is numeric, so "-8.00" equals a counter displayed as -8.
    EXPECT_TRUE(Holds("Hero", "Lives", "EqualTo", "-8.00"));
    Stop();
    EXPECT_FALSE(Display());
    Run();
    EXPECT_EQ(Display()->Text(), "Lives:1");
}

TEST_F(NumbersTest, ACountersLabelKeepsItsSizeAndStaysLevel) {
    game.AddObject("Hero").Scale(2, 4).With(Counter("Lives").Set("Display Value", true));
    game.Always(On("Hero").Call("RotateClockwise", 10.0));
    Play(3);
    // The label's scale is the inverse of its object's, 1/2 and 1/4, which cancels the stretching.
    EXPECT_THAT(Vec2(Display()->GetNode().LocalScale()), Near({0.5f, 0.25f}));
    EXPECT_NEAR(std::remainder(Display()->GetNode().Angle(), 360), 0, 0.01);
    Call("Hero", "Base", "SetScale", Vec3(0, 5, 1));
    // A scale of 0 has no inverse, so x keeps its earlier 0.5 while y becomes 1/5.
    EXPECT_THAT(Vec2(Display()->GetNode().LocalScale()), Near({0.5f, 0.2f}));
}

TEST_F(NumbersTest, ALinkReadsTheCounterOfItsObject) {
    game.AddObject("Rival").With(Counter("Speed", "1"));
    game.AddObject("Hero").With(Counter("Speed", "3"));
    game.Always(On("Hero").Call("MoveUp", CounterValue("Hero", "Speed")));
    Play(2);
    // Two frames at Hero's 3 give 6. Reading Rival's counter of the same name would have given 2.
    EXPECT_THAT(Position("Hero"), Near({0, 6}));
    Stop();
    SceneObject("Hero").RemoveBehavior("Speed");
    // The removed counter must also leave the shared list, where only Rival's remains.
    EXPECT_EQ(Environment().CounterList.Live().size(), 1);
}

TEST_F(NumbersTest, ATakenNameGetsASuffixThatRulesAndTheClassFollow) {
    for (const char* name : {"Hero", "Twin"})
        game.AddObject(name).Class("Team").With(Counter("Score")).With(Counter("Bonus"));
    game.Always(On("Hero", "Bonus").Call("Add", "1"));
    Load();
    // Score is already taken on this object, so the renamed counter becomes Score2. Twin shares
    // the class and changes with it, and the rule written for Bonus goes on adding to the same
    // counter.
    BehaviorOf("Hero", "Bonus").SetProperty("Name", "Score");
    EXPECT_THAT(NamesOn(SceneObject("Twin")), ElementsAre("Base", "Score", "Score2"));
    for (int run = 0; run < 2; ++run) {
        Run();
        RunFrames(3);
        EXPECT_TRUE(Holds("Hero", "Score2", "EqualTo", "3"));
        Stop();
        EXPECT_THAT(NamesOn(SceneObject("Hero")), ElementsAre("Base", "Score", "Score2"));
    }
}

TEST_F(NumbersTest, LoadingAndCloningRenameNothing) {
    for (const char* name : {"Hero", "Twin"}) {
        game.AddObject(name)
            .Class("Team")
            .With(Counter("Lives", "3"))
            .With(Counter("Counter1"))
            .With(Counter("Counter"));
    }
    game.AtStart().Do(On("Hero").Call("CloneObject", ObjectNamed("Hero")));
    game.Always(On("Hero", "Lives").Call("Subtract", "1"));
    Play(2);
    ASSERT_EQ(AllNamed("Hero").size(), 2);
    for (const WSceneObject* object : Environment().SceneObjects()) {
        // Counter1 comes before Counter on purpose: neither loading nor cloning may treat these
        // names as clashing and add suffixes.
        EXPECT_THAT(NamesOn(*object), ElementsAre("Base", "Lives", "Counter1", "Counter"));
    }
    // The clone made at the start stands one below its defined 3, although the run has lasted two
    // frames.
    EXPECT_EQ(AllNamed("Hero")[1]->GetComponent<WCounterBehavior>()->CurrentValue(), 2);
}

TEST_F(NumbersTest, ARandomNumberCoversItsRangeAndStartsEachRunUndrawn) {
    game.AddObject("Hero")
        .With("WRandomBehavior", "Random Number1", {{"Minimum Value", "4|"}, {"Maximum Value", 6}})
        .With("WRandomBehavior", "Random Number2");
    game.Always(On("Hero", "Random Number1").Call("GenerateRandomNumber"));
    Load();
    EXPECT_THAT(NamesOn(SceneObject("Hero")), ElementsAre("Base", "Random Number1", "Random Number2"));
    for (int run = 0; run < 2; ++run) {
        Run();
        // Until the first draw the number reads -1, in the second run too, so the last draw of a
        // run is not kept.
        EXPECT_TRUE(Holds("Hero", "Random Number1", "EqualTo", "-1"));
        std::set<float> drawn;
        for (int i = 0; i < 40; ++i) {
            RunFrame();
            drawn.insert(BehaviorOf<WRandomBehavior>("Hero", "Random Number1").CurrentValue());
        }
        // Both ends can be drawn, and the bar in "4|" does not spoil the minimum. If draws are
        // even, 40 of them miss one of the three values about three times in ten million.
        EXPECT_THAT(drawn, ElementsAre(4, 5, 6));
        Stop();
    }
}

TEST_F(NumbersTest, AReusedClonesCounterShowsItsOwnValueLevel) {
    game.AddObject("Hero").With(Counter("Lives", "1").Set("Display Value", true));
    game.AddObject("Gun").At(2, 1);
    game.When(On("Gun").Call("TouchUp")).Do(On("Gun").Call("CloneObject", ObjectNamed("Hero")));
    game.Always(On("Hero").Call("RotateClockwise", 10.0));
    Load();
    for (int run = 0; run < 2; ++run) {
        Run();
        for (int use = 0; use < 8; ++use) {
            // Returning the clone first makes the next request reuse it, so a label left from an
            // earlier use would show up here.
            if (use > 0) AllNamed("Hero").back()->Base().InvokeMethod("RemoveClone");
            Call("Gun", "Base", "CloneObject", Argument("Hero"));
            RunFrame();
        }
        WSceneObject& clone = *AllNamed("Hero").back();
        clone.GetComponent<WCounterBehavior>()->InvokeMethod("Add", "5");
        RunFrames(3);
        const auto* label = clone.GetNode().GetComponentInChildren<WorldLabel>();
        ASSERT_TRUE(label);
        // The clone counts from its own 1 to 6, while the original's counter is untouched.
        EXPECT_EQ(label->Text(), "Lives:6") << run;
        EXPECT_EQ(Display()->Text(), "Lives:1");
        EXPECT_NEAR(std::remainder(label->GetNode().Angle(), 360), 0, 0.01) << run;
        Stop();
    }
}

TEST(RandomDrawTest, HoldsAtTheEndsOfItsRange) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // The fraction picks the place in the range, with 0 and 1 as its ends. Fractional limits widen
    // to whole numbers, so 0.5 to 2.5 draws from 0 to 3. A reversed range leaves out its first
    // limit: 10 to 0 yields 9 down to 0. Limits beyond an int are held at its extremes.
    const std::tuple<float, float, float, int> cases[] = {
        {5, 5, 0, 5},       {0, 10, 0, 0},        {0, 10, 1, 10},
        {10, 0, 0, 9},      {10, 0, 1, 0},        {0.5f, 2.5f, 0, 0},
        {0.5f, 2.5f, 1, 3}, {0, 1e30f, 1, kMost}, {-3e38f, 3e38f, 0, kLeast},
    };
    for (const auto& [min, max, fraction, drawn] : cases) {
        EXPECT_EQ(WRandomBehavior::Draw(min, max, fraction), drawn) << min << " to " << max << " at " << fraction;
    }
}

}  // namespace
}  // namespace zelto
