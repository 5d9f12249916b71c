/*
 * Ties one crate to another by hinge, elbow, rubber band, strut or parenting, and checks how the
 * second follows, what letting go leaves behind and what a stop restores. Most scenes have a "Hub"
 * that owns the behaviour and an "Arm" that it names as its target. Joints act between physics
 * bodies, while a join hangs the child's node under the parent's, so those tests compare node
 * parents as well. Positions are in metres, but nodes and lines use ten units to a metre.
 */
#include "MotionTest.h"
#include "engine/core/rules/WEventManager.h"
#include "platform/physics/HingeJoint.h"

namespace zelto {
namespace {

using ::testing::HasSubstr;

class JointsTest : public MotionTest {
protected:
    /// "Hub" at the origin, joined to "Arm" one metre to its right.
    void AddPair(std::string_view className, std::string_view name, Properties properties = {}) {
        // Adds the target to the caller's settings, so callers leave "Join To" out. The hub is
        // created before the arm, which means that the target is named before it exists.
        properties.emplace_back("Join To", "Arm");
        AddCrate("Hub").With(className, name, properties);
        AddCrate("Arm", 1, 0);
    }
};

TEST_F(JointsTest, AMotorTurnsTheOtherObjectAboutTheHingeAndBrakes) {
    AddPair("WHingeJointBehavior", "Hinge 1", {{"MotorSpeed", 90.0}});
    PlayTwice([&] {
        // At 90 degrees a second the arm makes a quarter turn, from (1, 0) to (0, 1).
        RunFrames(31);
        EXPECT_THAT(Position("Arm"), Near({0, 1}, 0.06f));
        EXPECT_THAT(Position("Hub"), Near({0, 0}));
        EXPECT_THAT(Vec2(LineOf("Hub").Points().back()), Near(NodeOf("Arm").Position()));

        // Switching the hinge's motor off makes it hold the arm in place, and UsingMotor goes on
        // answering true; the elbow further down answers false.
        Call("Hub", "Hinge 1", "SetUseMotor", false);
        RunFor(1);
        EXPECT_THAT(Position("Arm"), Near({0, 1}, 0.1f));
        EXPECT_TRUE(Holds("Hub", "Hinge 1", "UsingMotor", true));
    });
    // The last run has been stopped by now, which must take the joint away and put the arm back.
    EXPECT_FALSE(NodeOf("Hub").GetComponent<HingeJoint>());
    EXPECT_THAT(Position("Arm"), Near({1, 0}));
}

TEST_F(JointsTest, AMotorThatStartedOffCanBeSwitchedOn) {
    AddPair("WHingeJointBehavior", "Hinge 1", {{"UseMotor", false}, {"MotorSpeed", -90.0}});
    Play(10);
    EXPECT_THAT(Position("Arm"), Near({1, 0}));
    Call("Hub", "Hinge 1", "SetUseMotor", true);
    RunFrames(30);
    EXPECT_THAT(Position("Arm"), Near({0, -1}, 0.06f));
}

TEST_F(JointsTest, AJointMadeDuringARunHonoursTheStoredSettingsAndSurvivesOddTargets) {
    AddCrate("Hub")
        .With("WHingeJointBehavior", "Hinge 1", {{"CollideConnected", true}})
        .With("WHingeJointBehavior", "Hinge 2", {{"Join To", "Hub"}})
        .With("WElbowJointBehavior", "Joint 1")
        .With("WRubberbandJointBehavior", "Rubberband 1")
        .With("WStrutBehavior", "Join 1");
    // Zero width makes it impossible to divide by the scale along x when a point is turned into
    // the object's own coordinates.
    AddCrate("Flat", 1, 2).Scale(0, 2);
    Play(1);
    EXPECT_TRUE(NodeOf("Hub").Find("WHingeJointBehavior Hinge 2"));
    EXPECT_FALSE(NodeOf("Hub").GetComponent<Joint>());

    const auto joints = {"Hinge 1", "Joint 1", "Rubberband 1", "Join 1"};
    // Taken while the object exists and used again after its removal, when it refers to something
    // that is gone.
    const WValue flat = Argument("Flat");
    for (const char* joint : joints) Call("Hub", joint, "JoinTo", flat);
    EXPECT_TRUE(NodeOf("Hub").GetComponent<Joint>()->CollideConnected());
    // The hub lies at (-1, -2) as seen from the target. Along y that is -2 / 2 = -1; along x,
    // where the scale is 0, the anchor has to be 0.
    EXPECT_EQ(NodeOf("Hub").GetComponent<Joint>()->ConnectedAnchor(), Vec2(0, -1));

    RunFrames(3);
    Remove("Flat");
    RunFrames(3);
    for (const char* joint : joints) {
        Call("Hub", joint, "JoinTo", flat);
        EXPECT_TRUE(Property("Hub", joint, "Join To").IsNone()) << joint;
    }
    EXPECT_FALSE(NodeOf("Hub").GetComponent<Joint>());
}

TEST_F(JointsTest, AnElbowBendsToTheAngleItIsTold) {
    // The angles are directions from the hub, anticlockwise from the right: the arm starts at 90,
    // above it, goes to 180 on the left and then to 270 below.
    AddCrate("Hub").With("WElbowJointBehavior", "Joint 1", {{"Join To", "Arm"}, {"MotorToAngle", 180.0}});
    AddCrate("Arm", 0, 1);
    PlayTwice([&] {
        RunFor(3);
        EXPECT_THAT(Position("Arm"), Near({-1, 0}, 0.05f));
        Call("Hub", "Joint 1", "SetMotorAngle", 270.0f);
        RunFor(3);
        EXPECT_THAT(Position("Arm"), Near({0, -1}, 0.05f));
        Call("Hub", "Joint 1", "SetUseMotor", false);
        EXPECT_TRUE(Holds("Hub", "Joint 1", "UsingMotor", false));
    });
}

TEST_F(JointsTest, ARubberbandThinsAsItStretchesAndPullsBack) {
    AddPair("WRubberbandJointBehavior", "Rubberband 1", {{"PathWidth", 0.08}});
    game.AtStart().Do(On("Arm").Call("MoveRight", 0.5));
    PlayTwice([&] {
        RunFrames(2);
        // In node units, of which the arm's resting place is 10 from the hub. The move by 0.5
        // metres stretches the band by 5, and part of that must be left after two frames.
        const float stretch = NodeOf("Arm").Position().x - 10;
        EXPECT_GT(stretch, 1);
        // The width shrinks with the stretch: at 4 units it would be 0.08 / 5 = 0.016.
        EXPECT_NEAR(LineOf("Hub").StartWidth(), 0.08f / (stretch + 1), 1e-4);
        RunFor(4);
        EXPECT_THAT(Position("Arm"), Near({1, 0}, 0.03f));
    });
}

TEST_F(JointsTest, AStrutCarriesAFallingObjectRoundUntilItLetsGo) {
    AddCrate("Hub").With("WStrutBehavior", "Join 1", {{"Join To", "Arm"}});
    AddCrate("Arm", 2, 0).With("WPhysicsBehavior", "Physics");
    PlayTwice([&] {
        Call("Hub", "Base", "SetPosition", Vec3(1, 0, 0));
        Call("Hub", "Base", "SetRotation", 90.0f);
        RunFor(1);
        // The arm keeps its offset of (2, 0) in the hub's own frame. A quarter turn makes that (0,
        // 2), and with the hub at (1, 0) the arm is at (1, 2), whatever gravity does.
        EXPECT_THAT(Position("Arm"), Near({1, 2}));
        EXPECT_NEAR(Angle("Arm"), 90, 0.01);
        EXPECT_FALSE(LineOf("Hub").IsEnabled());

        Call("Hub", "Join 1", "UnJoin");
        // Moves the hub after letting go, to show that the arm is no longer carried along.
        Call("Hub", "Base", "MoveLeft", 1.0f);
        RunFrames(3);
        EXPECT_THAT(Position("Arm"), Near({1, 2}));
    });
}

// The parameter tells whether the child is added before the parent, as a join may name an object
// that comes later.
class JoinTest : public JointsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(JoinTest, TheChildMovesAndTurnsAlongInEveryRunAndStaysWhereItIsReleased) {
    const bool childComesFirst = GetParam();
    if (childComesFirst) AddCrate("Child", 2, 0);
    AddCrate("Parent", 1, 0).With("WJoinBehavior", "Join", {{"Join To", "Child"}});
    if (!childComesFirst) AddCrate("Child", 2, 0);
    Load();
    RunFrames(2);

    const Vec2 start = WorldPosition("Child");
    for (int run = 0; run < 3; ++run) {
        Run();
        RunFrame();
        EXPECT_THAT(WorldPosition("Child"), Near(start)) << run;
        Call("Parent", "Base", "MoveUp", 1.0f);
        Call("Parent", "Base", "SetRotation", 90.0f);
        RunFrame();
        if (run == 1) Call("Parent", "Join", "UnJoin");
        // The child is 1 to the right of the parent. With the parent at (1, 1) and turned by 90
        // degrees it comes to (1, 2), and start.x is that 2.
        EXPECT_THAT(WorldPosition("Child"), Near({1, start.x})) << run;
        // Only the middle run lets go, so the last one shows that the join is made anew after a
        // release.
        EXPECT_EQ(NodeOf("Child").Parent() == &NodeOf("Parent"), run != 1);
        Stop();
    }
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, JoinTest, ::testing::Bool());

TEST_F(JointsTest, RulesStillReachAJoinInASecondRun) {
    AddPair("WJoinBehavior", "Join");
    game.AtStart().Do(On("Hub", "Join").Call("UnJoin"));
    Load();
    for (int run = 0; run < 2; ++run) {
        Run();
        RunFrames(2);
        EXPECT_EQ(NodeOf("Arm").Parent(), &Environment().RootObject()) << run;
        Stop();
    }
}

TEST_F(JointsTest, AJoinIsFiledUnderItsTargetAndItsRulesActAfterAStopAndANewRun) {
    AddPair("WJoinBehavior", "Join");
    game.AddNumber("Let go");
    game.When(OnParameter("Let go").Call("Equal", 1.0)).Do(On("Hub", "Join").Call("UnJoin"));
    Load();
    const WBehavior& join = BehaviorOf("Hub", "Join");
    EXPECT_TRUE(join.DoesUseCategory("Join to Arm"));
    for (int run = 0; run < 2; ++run) {
        Run();
        RunFrames(2);
        // For this to hold in the second run, the number must be back at its starting value and
        // the arm joined again.
        EXPECT_EQ(NodeOf("Arm").Parent(), &NodeOf("Hub")) << run;
        Call("Varialbe", "Let go", "SetValue", 1.0f);
        RunFrames(2);
        EXPECT_EQ(NodeOf("Arm").Parent(), &Environment().RootObject()) << run;
        Stop();
    }
    // The category carries the target's name, but rules look the behaviour up by its plain name,
    // so that one must not change.
    EXPECT_EQ(join.BehaviorName(), "Join");
    EXPECT_THAT(Environment().EventManager().SerializeEvents().Dump(),
                HasSubstr(R"("Subscribed Object":"Hub","Behavior Name":"Join",)"));
}

TEST_F(JointsTest, AJoinNeverMakesARing) {
    // The child first names itself and is then told to join its own parent; either would close a
    // ring, and both must be ignored.
    AddCrate("Child", 1, 0).With("WJoinBehavior", "Join", {{"Join To", "Child"}});
    AddCrate("Parent").With("WJoinBehavior", "Join", {{"Join To", "Child"}});
    Play(1);
    Call("Child", "Join", "JoinTo", Argument("Parent"));
    RunFrames(2);
    EXPECT_EQ(NodeOf("Child").Parent(), &NodeOf("Parent"));
    EXPECT_EQ(NodeOf("Parent").Parent(), &Environment().RootObject());
    EXPECT_TRUE(SceneObject("Child").AllowNewDuplication());
}

}  // namespace
}  // namespace zelto
