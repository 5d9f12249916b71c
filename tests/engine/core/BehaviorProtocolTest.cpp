/*
 * Checks the contract between behaviours, their stored records and the rules that call them by
 * name, with ProbeBehavior noting which calls and changes reach it. Values pass from a project
 * record or a rule's argument through conversion to the kind the receiver wants, and a value that
 * cannot be converted is dropped without stopping the game. Further tests cover writing records
 * back, removing behaviours during a run and sharing them within a class. Rules and records are
 * put on game before Load, while conditions added by hand go in between Load and Run.
 */
#include "ProbeBehavior.h"
#include "engine/core/WUtils.h"
#include "engine/core/rules/WEventBlockBoolExp.h"
#include "engine/core/rules/WEventManager.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BehaviorProtocolTest : public GameTest {
protected:
    // Records name the behaviour by its class, so it has to be registered before a test loads its
    // project.
    BehaviorProtocolTest() { ProbeBehavior::Register(); }
    ProbeBehavior& Probe(std::string_view object = "A") { return BehaviorOf<ProbeBehavior>(object, "Probe"); }
};

TEST_F(BehaviorProtocolTest, OnlyAChangeOfValueOrKindIsReported) {
    game.AddObject("A").With("Probe", "Probe");
    Load();
    const int before = Probe().speedReports;
    // Speed starts at 2, so the first value is no change. The reports come from 3.0f, the whole
    // number 3, the text "3" and the first NAN: a new kind counts as a change even when the number
    // is equal, and NAN counts as equal to itself.
    for (const WValue& value : std::vector<WValue>{2.0f, 3.0f, 3.0f, 3, "3", "3", NAN, NAN})
        Probe().SetProperty("Speed", value);
    Probe().SetProperty("No such property", 1);
    EXPECT_EQ(Probe().speedReports - before, 4);
}

TEST_F(BehaviorProtocolTest, AStoredValueOfAnotherKindConvertsOrIsNotApplied) {
    game.AddObject("A").With("Probe", "Probe", {{"Speed", 7}});
    game.AddObject("B")
        .Set("Position", "here")
        .Set("Scale", 3)
        .Set("Hidden", "yes")
        .Set("Layer", 8)
        .With("Probe", "Probe", {{"Speed", Vec3(1)}});
    Play(1);
    EXPECT_EQ(Probe("A").GetFloat("Speed"), 7);
    EXPECT_EQ(Probe("B").GetFloat("Speed"), 2);
    // None of the stored values of B can be converted, so each checked property keeps its default,
    // and the odd ones for Hidden and Layer do not fail the load either.
    EXPECT_EQ(Property("B", "Base", "Position"), WValue(Vec3(0)));
    EXPECT_EQ(Property("B", "Base", "Scale"), WValue(Vec3(1)));
}

TEST_F(BehaviorProtocolTest, ArgumentsConvertOrMakeNoCall) {
    game.AddNumber("Whole", 2.7f).Set("IsInteger", true);
    game.AddObject("A").With("Probe", "Probe", {{"Speed", 2.5}});
    const Phrase probe = On("A", "Probe");
    game.AtStart()
        .Do(probe.Call("Float", 3))
        .Do(probe.Call("Float", "0.5"))
        .Do(probe.Call("Float"))
        .Do(probe.Call("Float", "fast"))
        .Do(probe.Call("Text", 1e7))
        .Do(probe.Call("Text", true))
        .Do(probe.Call("Text"))
        .Do(probe.Call("Bool", 1))
        .Do(probe.Call("Object", ObjectNamed("Nobody")))
        .Do(probe.Call("Object", ObjectNamed("A")));
    // Whole holds 2.7 but hands out 2, so a Speed of 2.5 is faster, which it would not be against
    // 2.7. The condition without an argument does not hold.
    game.When(probe.Call("Faster", ParameterValue("Whole"))).Do(probe.Call("Text", ParameterValue("Whole")));
    game.When(probe.Call("Faster")).Do(probe.Call("Text", "never"));
    Play(1);
    // A missing number arrives as 0, but a missing text makes no call. Neither do "fast" for a
    // number, 1 for a Bool, or an object that does not exist.
    EXPECT_THAT(Probe().got, ElementsAre(3.0f, 0.5f, 0.0f, "1E+07", "True", "A", "2"));
}

TEST_F(BehaviorProtocolTest, OnlyListedOperationsAreReachedByName) {
    ExpectError("Only WArduinoBehavior is allowed");
    game.AddObject("A").Class("Red");
    Play();
    EXPECT_TRUE(Holds("A", "Base", "IsGroup", "Red"));
    EXPECT_EQ(BehaviorOf("A").InvokeMethod("SetRender", false), WValue());
}

TEST_F(BehaviorProtocolTest, RecordsAreWrittenAsTheyAreRead) {
    game.AddNumber("N");
    game.AddObject("A").With(Behavior("Probe", "Probe", {{"Speed", 4.5}}).Version("1.0"));
    const std::vector<Value> values{1,
                                    0.25,
                                    "text",
                                    true,
                                    Vec2(1, 2),
                                    Vec3(1, 2, 3),
                                    Color{0, 0.5f, 1, 1},
                                    Rect{1, 2, 3, 4},
                                    Key("LeftArrow"),
                                    ObjectNamed("A"),
                                    BuiltInSound("pop")};
    // Every kind of value goes once through a condition and once through an action in the Else
    // branch, so both ways of writing arguments are compared with the source.
    for (const Value& value : values) game.When(Each("Red").Call("X", value)).Else().Do(On("A").Call("Y", value));
    Load();

    EXPECT_EQ(Environment().EventManager().SerializeEvents(), game.SceneRecord()["Events"]);
    const Json written = Probe().ToJSON();
    // Depth Index was not in the record that was read, yet it is written with its default, and the
    // version is kept.
    EXPECT_EQ(written, Behavior("Probe", "Probe", {{"Speed", 4.5}, {"Depth Index", "unset"}}).Version("1.0").Record());
    const WValue link = WProperty::GetValueFromJSON(ParameterValue("N").Record());
    // The link must lead to the very behaviour in the scene after a round trip, not to a copy of
    // its value.
    EXPECT_EQ(WProperty::GetValueFromJSON(WProperty::ToJSON(link)).Link(), &BehaviorOf("Varialbe", "N"));
}

TEST_F(BehaviorProtocolTest, ADestroyedBehaviourIsAbsentForTheRestOfTheRun) {
    game.AddObject("A").With("Probe", "Probe");
    game.Always(On("A", "Probe").Call("Float", 1));
    Play(1);
    Probe().DestroyNow();
    RunFrames(2);
    EXPECT_EQ(SceneObject("A").GetBehaviorByName("Probe"), nullptr);
}

TEST_F(BehaviorProtocolTest, AnObjectUnderAnotherIsTickedOnceAndRestored) {
    game.AddObject("A").At(1, 0).With("Probe", "Probe");
    game.AddObject("Parent");
    Play();
    SceneObject("A").GetNode().SetParent(&SceneObject("Parent").GetNode(), Keep::WorldPlacement);
    Call("A", "Base", "MoveUp", 5);
    RunFrames(3);
    // The object now hangs below another one in the scene, and three frames must still give three
    // ticks, not six.
    EXPECT_EQ(Probe().ticks, 3);
    Stop();
    EXPECT_EQ(Position("A"), Vec2(1, 0));
}

TEST_F(BehaviorProtocolTest, AdditionalBehavioursSpreadWithinAClassWithTheirSharedValues) {
    game.AddObject("A").Class("Red").With("Probe", "Probe", {{"Speed", 5.0}, {"Shared", "ours"}});
    game.AddObject("B").Class("Red");
    game.AddObject("C");
    game.Always(Each("Red", "Probe").Call("Float", 1));
    Load();
    // B has no Probe in its record and gets one from A through the class. Shared comes along,
    // while Speed stays at B's default of 2 instead of A's 5.
    EXPECT_EQ(Probe("B").GetText("Shared"), "ours");
    EXPECT_EQ(Probe("B").GetFloat("Speed"), 2);

    SceneObject("C").SetClass("Red");
    EXPECT_EQ(SceneObject("C").Behaviors().size(), 2);
    // Removing it from one member removes it from the whole class, and the rule loses the action
    // that called it, though the rule itself stays.
    SceneObject("B").RemoveBehavior("Probe");
    EXPECT_EQ(SceneObject("A").Behaviors().size(), 1);
    EXPECT_THAT(Environment().EventManager().Events().front()->Actions(), IsEmpty());
}

TEST_F(BehaviorProtocolTest, ComparisonsReadTheRightSideAsTheKindOfTheLeft) {
    EXPECT_EQ(WEventBoolExpValue::Compare(3, "5"), -1);
    EXPECT_EQ(WEventBoolExpValue::Compare(true, "false"), 1);
    EXPECT_EQ(WEventBoolExpValue::Compare(Vec3(1.5f, -2, 0), "(1.5, -2, 0)"), 0);
    // Vectors have no order: the left one is smaller in every part, yet the result is 1, which
    // here just means unequal.
    EXPECT_EQ(WEventBoolExpValue::Compare(Vec3(0), Vec3(1)), 1);

    game.AddObject("A");
    game.Always(On("A").Call("MoveUp", 1));
    Load();
    auto comparison = std::make_shared<WEventBlockBoolExp>();
    comparison->leftExpVal.emplace().Parse("System.System.SceneStart");
    comparison->rightExpVal.emplace().Parse("True");
    // Added before Run, so that the first frame already tests it. SceneStart holds for one frame,
    // which is why the rule moves A by 1 and not by 3.
    Environment().EventManager().Events().front()->AddCondition(comparison);
    Run();
    RunFrames(3);
    EXPECT_EQ(Position("A"), Vec2(0, 1));
    EXPECT_EQ(comparison->BlockText(), "if System.System.SceneStart Equal True");
}

TEST(WUtilsTest, TextsAndRectangles) {
    EXPECT_EQ(WUtils::AddSpacesToSentence("HUDTextLabel", true), "HUD Text Label");
    EXPECT_EQ(WUtils::AddSpacesToSentence("HUDTextLabel", false), "HUDText Label");
    EXPECT_FALSE(WUtils::ParseVector3("(1, 2)"));
    EXPECT_FALSE(WUtils::Intersect({0, 0, 2, 2}, {2, 0, 2, 2}));
    // A negative width reaches to the left, so this one spans 1 to 3 and overlaps, whereas the
    // pair above merely shares an edge.
    EXPECT_TRUE(WUtils::Intersect({0, 0, 2, 2}, {3, 1, -2, 2}));
}

}  // namespace
}  // namespace zelto
