/*
 * Builds small games out of rules, runs them for a few frames and reads the outcome from heights,
 * parameters and the notes of a probe. Many rules move objects up by different powers of ten, so
 * one final number shows which of them acted. Objects of a class stand in a row at x = 0, 1, 2,
 * which lets a coordinate condition pick a known part of them.
 */
#include "ProbeBehavior.h"
#include "engine/core/rules/WEventManager.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;

Phrase True() {
    return OnSystem().Call("EveryFrame");
}
// Runs here last a few frames, far short of 1000.
Phrase False() {
    return OnSystem().Call("RanLongerThan", 1000.0);
}

class RulesTest : public GameTest {
protected:
    /// Members "Red 0", "Red 1", ... at x = 0, 1, ...
    void AddRow(std::string_view objectClass, int count) {
        for (int i = 0; i < count; ++i)
            game.AddObject(fmt::format("{} {}", objectClass, i)).At(i, 0).Class(objectClass);
    }
    // One height per member in the order of the class, with inactive members included and removed
    // ones gone.
    std::vector<float> Heights(WName objectClass) {
        std::vector<float> heights;
        for (const WSceneObject* member : Environment().GetObjectClass(objectClass)) {
            heights.push_back(member->GetNode().LocalPosition().y);
        }
        return heights;
    }
    std::vector<std::string> RuleNames() {
        std::vector<std::string> names;
        for (const auto& rule : Environment().EventManager().Events()) names.push_back(rule->name);
        return names;
    }
};

TEST_F(RulesTest, ConditionsCombineInPostfixOrder) {
    // t and f are conditions; &, | and ! are And, Or and Else.
    const std::pair<std::string, bool> cases[] = {
        {"", true},    {"tf&", false}, {"tf|", true}, {"tf&t|", true}, {"ft", true},   {"tf", false}, {"f!", true},
        {"t!", false}, {"t&", true},   {"f|", false}, {"&t", false},   {"f!!", false}, {"tf!", true}, {"ff!", false},
    };
    // Each case has a rule and a counter of its own, so one frame tests them together. For "tf&"
    // the loop adds True, False and And, and the counter "=tf&" must stay 0.
    for (const auto& [blocks, acts] : cases) {
        game.AddNumber("=" + blocks);
        const Rule rule = game.AddRule().Do(OnParameter("=" + blocks).Call("Increase"));
        for (const char block : blocks) {
            if (block == 't' || block == 'f') rule.When(block == 't' ? True() : False());
            if (block == '&' || block == '|') rule.Logic(block == '&' ? "And" : "Or");
            if (block == '!') rule.Else();
        }
    }
    Play(1);
    // Without an operator the last condition decides, as in "ft" and "tf". Else turns a lone value
    // round, but after two values the results fit "first and not second": "tf!" acts and "ff!"
    // does not.
    for (const auto& [blocks, acts] : cases) EXPECT_EQ(Parameter("=" + blocks), acts) << blocks;
}

TEST_F(RulesTest, AffectedIsTheUnionOfTheConditionsAndSelectedIsTheirLogic) {
    AddRow("Red", 4);
    const auto middle = [&] {
        return game.When(Each("Red").Call("IsRightOfCoordinate", 0.5)).And(Each("Red").Call("IsLeftOfCoordinate", 2.5));
    };
    // Right of 0.5 are members 1 to 3, and left of 2.5 are 0 to 2. The union is the whole row,
    // which rises by 1; the intersection is 1 and 2, which rise by 110 more.
    middle().Do(Affected("Red").Call("MoveUp", 1));
    middle().Do(Selected("Red").Call("MoveUp", 10)).Do(Selected("Red").Call("MoveUp", 100));
    game.Always(Affected("Red").Call("MoveUp", 1000));  // The sets end with their rule.
    Play(1);
    EXPECT_THAT(Heights("Red"), ElementsAre(1, 111, 111, 1));
}

TEST_F(RulesTest, InactiveMembersAreNoTargetsButAreArguments) {
    ProbeBehavior::Register();
    AddRow("Red", 3);
    game.AddObject("Eye").With("Probe", "Probe");
    game.When(Each("Red").Call("IsRightOfCoordinate", 1.5)).Do(Selected("Red").Call("MoveUp", 1));
    // The action runs once for each member, and the inactive Red 0 is passed too.
    game.Always(On("Eye", "Probe").Call("Object").WithEach("Red"));
    Play();
    SceneObject("Red 0").SetActive(false);
    RunFrame();
    EXPECT_THAT(Heights("Red"), ElementsAre(0, 0, 1));
    EXPECT_THAT(BehaviorOf<ProbeBehavior>("Eye", "Probe").got, ElementsAre("Red 0", "Red 1", "Red 2"));
}

TEST_F(RulesTest, AClassWalkFollowsItsMembersInAndOutOfPlay) {
    AddRow("Red", 3);
    game.Always(Each("Red").Call("MoveUp", 1));
    Play();
    SceneObject("Red 1").SetActive(false);
    SceneObject("Red 2").Base().SetEnabled(false);  // The object is still in play, and so is its Base behaviour.
    RunFrame();
    SceneObject("Red 1").SetActive(true);
    Environment().RemoveObject(SceneObject("Red 0"));
    RunFrame();
    // Red 1 missed the first frame and rose once, while Red 2 rose in both in spite of its
    // disabled Base.
    EXPECT_THAT(Heights("Red"), ElementsAre(1, 2));
}

TEST_F(RulesTest, EveryObjectTicksOnceAFrameWhateverATickRemoves) {
    ProbeBehavior::Register();
    const std::vector<std::string> names = {"A", "B", "C", "D"};
    for (const std::string& name : names) game.AddObject(name).With("Probe", "Probe");
    Play();
    std::vector<std::string> ticked;
    for (const std::string& name : names)
        BehaviorOf<ProbeBehavior>(name, "Probe").onTick = [&, name] { ticked.push_back(name); };
    // Replaces the hook that the loop gave A. C goes before its turn, yet B and D must still tick
    // once in this frame.
    BehaviorOf<ProbeBehavior>("A", "Probe").onTick = [&] {
        ticked.push_back("A");
        Environment().RemoveObject(SceneObject("A"));
        Environment().RemoveObject(SceneObject("C"));
    };
    RunFrame();
    EXPECT_THAT(ticked, ElementsAre("A", "B", "D"));
    RunFrame();
    EXPECT_THAT(ticked, ElementsAre("A", "B", "D", "B", "D"));
}

TEST_F(RulesTest, AClassArgumentMarksBothSidesOfEachPair) {
    AddRow("Red", 2);
    AddRow("Blue", 3);
    game.AddObject("Marker").At(9, 9);
    // Only Red 1 at x = 1 and Blue 0 at x = 0 form a true pair, as equal places do not count. The
    // marker action comes last and so finds Blue 0 already raised to 2.
    game.When(Each("Red").Call("IsRightOfObject").WithEach("Blue"))
        .Do(Affected("Red").Call("MoveUp", 1))
        .Do(Affected("Blue").Call("MoveUp", 2))
        .Do(On("Marker").Call("SetPositionToObject").WithAffected("Blue"));
    Play(1);
    EXPECT_THAT(Heights("Red"), ElementsAre(0, 1));
    EXPECT_THAT(Heights("Blue"), ElementsAre(2, 0, 0));
    EXPECT_EQ(Position("Marker"), Vec2(0, 2));
}

TEST_F(RulesTest, OneInvalidPhraseOrUnknownBlockCostsOnlyItsRule) {
    game.AddObject("A");
    game.Always(On("A").Call("MoveUp", 1)).Do(On("Nobody").Call("MoveUp", 1));
    game.Always(On("A").Call("MoveUp", 10)).Do(On("A").Call("MoveUp", 1).With("Type", "Mystery"));
    game.Always(On("A", "No such behaviour").Call("Jump")).Do(On("A").Call("MoveUp", 100));
    Play(1);
    // A missing object or an unknown type drops the rule with its valid action, so 1 and 10 are
    // absent. An unknown behaviour on an existing object costs just that action, and 100 remains.
    EXPECT_EQ(Position("A"), Vec2(0, 100));
}

TEST_F(RulesTest, RestartRulesGoFirstAndTheRestSeeTheNewRunBegin) {
    game.AddNumber("Starts");
    game.AddObject("A");
    game.AddRule("A").When(OnSystem().Call("SceneStart")).Do(OnParameter("Starts").Call("Increase"));
    game.AddRule("R1").When(On("A").Call("IsAboveCoordinate", 2.5)).Do(OnSystem().Call("RestartScene"));
    game.AddRule("B").Do(On("A").Call("MoveUp", 1)).Do(On("A").Call("CloneObject", ObjectNamed("A")));
    game.AddRule("R2").When(False()).Do(OnSystem().Call("RestartScene"));
    Play();
    EXPECT_THAT(RuleNames(), ElementsAre("R1", "R2", "B", "A"));

    // Three frames lift A to 3. In the fourth, R1 sees 3 > 2.5 and restarts before B and A take
    // their turn, so they act on the fresh run: one step, one start and one clone.
    RunFrames(4);
    EXPECT_EQ(Position("A"), Vec2(0, 1));
    EXPECT_EQ(Parameter("Starts"), 1);
    EXPECT_EQ(AllNamed("A").size(), 2);
    Stop();
    EXPECT_THAT(RuleNames(), ElementsAre("A", "R1", "B", "R2"));
}

TEST_F(RulesTest, RemovingAnObjectSoftlyKeepsTheRestOfItsRules) {
    AddRow("Red", 3);
    const auto test = [](int i) { return On(fmt::format("Red {}", i)).Call("IsHidden", true); };
    game.When(test(0)).And(test(1)).Or(test(2));
    Load();
    Environment().RemoveObject(SceneObject("Red 0"), {.soft = true});
    // In postfix order the rule was 0, 1, And, 2, Or. The And leaves with the condition that it
    // joined, and 1, 2, Or remains.
    EXPECT_EQ(Environment().EventManager().SerializeEvents()[0]["Conditions"],
              Rule("").When(test(1)).Or(test(2)).Record()["Conditions"]);
}

TEST_F(RulesTest, PhrasesFollowTheirClassThroughARenameAndEndWithItsLastMember) {
    AddRow("Red", 1);
    game.Always(Each("Red").Call("MoveUp", 1));
    Play();
    EXPECT_TRUE(Environment().ObjectClasses().RenameClass("Red", "Pink"));
    RunFrame();
    EXPECT_THAT(Heights("Pink"), ElementsAre(1));

    Environment().RemoveObject(SceneObject("Red 0"));
    // The rule itself stays in the list; its action went with the last member.
    EXPECT_TRUE(Environment().EventManager().Events().front()->Actions().empty());
    EXPECT_FALSE(Environment().ObjectClasses().AddObjectClass("Pink"));
}

}  // namespace
}  // namespace zelto
