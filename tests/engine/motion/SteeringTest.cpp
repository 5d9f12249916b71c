/*
 * Checks the behaviours that steer an object by a target, by the tilt of the device or by keys.
 * The tests let the game run for a while and then compare velocity, position and angle with what
 * the settings call for. Input is fed through one shared Input object, so a test that runs twice
 * has to put the tilt back itself.
 */
#include "MotionTest.h"
#include "platform/input/Input.h"

namespace zelto {
namespace {

using SteeringTest = MotionTest;

TEST_F(SteeringTest, AChaserCatchesUpFacingItsWayAndHaltsInTheInactiveZone) {
    AddCrate("Prey", 2, 0).NoCollider();
    AddCrate("Chaser").With("WMoveBehavior", "Move Towards", {{"Object", "Prey"}, {"Speed", 1.0}, {"Rotate", true}});
    PlayTwice([&] {
        RunFor(3);
        // The chaser stops about 0.23 m short of the prey at x = 2, and three seconds at speed 1
        // are more than it needs. An angle of -90 means that it faces right.
        EXPECT_THAT(Position("Chaser"), Near({1.77f, 0}, 0.03f));
        EXPECT_NEAR(Angle("Chaser"), -90, 1);
        EXPECT_TRUE(Holds("Chaser", "Move Towards", "IsFollowingObject", Argument("Prey")));
    });
}

TEST_F(SteeringTest, DirectionsAndZonesShapeTheChase) {
    const struct {
        Properties properties;
        Vec2 velocity;
    } cases[] = {
        {{}, {0.7071f, 0.7071f}},
        {{{"Direction", "Away"}}, {-0.7071f, -0.7071f}},
        {{{"Directions", "Left & Right"}}, {1, 0}},
        {{{"Directions", "Up/Down, Left/Right"}}, {0, 1}},
        {{{"Active Zone", 3.0}}, {0, 0}},
        {{{"Active Zone", 3.1}}, {0.7071f, 0.7071f}},
        {{{"Inactive Zone", 3.1}}, {0, 0}},
        {{{"Object", "Nobody"}}, {0, 0}},
    };
    AddCrate("Prey", 3, 3);
    for (const auto& each : cases) {
        Properties properties{{"Object", "Prey"}, {"Speed", 1.0}};
        // The settings of the case come after the common ones, and the later entry for the same
        // name counts: that is how "Nobody" replaces "Prey".
        properties.insert(properties.end(), each.properties.begin(), each.properties.end());
        // The pointer difference is the index of the case, which works because `each` is a
        // reference into the array. The crates share one spot, so they have no colliders to push
        // each other away.
        AddCrate(fmt::format("Case {}", &each - cases)).NoCollider().With("WMoveBehavior", "Move Towards", properties);
    }
    Play(1);
    for (const auto& each : cases) {
        const std::string name = fmt::format("Case {}", &each - cases);
        EXPECT_THAT(Velocity(name), Near(each.velocity)) << name;
    }
}

TEST_F(SteeringTest, AChaserStopsWhenSwitchedOffAndForgetsATargetThatIsGone) {
    AddCrate("Prey", 5, 0);
    AddCrate("Chaser").With("WMoveBehavior", "Move Towards", {{"Object", "Prey"}, {"Physics", true}});
    Play(30);
    EXPECT_GT(Velocity("Chaser").x, 0.3f);
    Call("Chaser", "Move Towards", "SetActive", false);
    // Switching off takes the speed away as well; the tilt and the control pad further down let
    // the object coast instead.
    RunFrames(3);
    EXPECT_THAT(Velocity("Chaser"), Near({0, 0}, 0.1f));

    // The argument is made while the prey still exists, so that it refers to an object that is
    // gone by the time it is used.
    const WValue prey = Argument("Prey");
    Remove("Prey");
    RunFrame();
    Call("Chaser", "Move Towards", "SetObject", prey);
    EXPECT_TRUE(Property("Chaser", "Move Towards", "Object").IsNone());
}

TEST_F(SteeringTest, TiltCountsFromFlatOrFromHowTheDeviceWasHeld) {
    AddCrate("Flat").With("WTiltToMoveBehavior", "Tilt To Move");
    AddCrate("Held", 0, 2).With("WTiltToMoveBehavior", "Tilt To Move", {{"Device Orientation", "Tilted towards user"}});
    AddCrate("Compass", 0, 4).With("WTiltToMoveBehavior", "Tilt To Move", {{"Movement Directions", "None"}});
    PlayTwice([&] {
        Input::I().SetAcceleration({0.5f, 0.1f, -0.7f});
        RunFor(2);
        EXPECT_THAT(Velocity("Flat"), Near({0.25f, 0}));
        // The same y of 0.1 drives this crate downwards, because its rest position is a tilted
        // device and not a flat one.
        EXPECT_THAT(Velocity("Held"), Near({0.25f, -0.15f}));
        EXPECT_THAT(Position("Compass"), Near({0, 4}));
        EXPECT_NEAR(Angle("Compass"), -90, 1);
        // Lays the device flat again, or the second run would begin tilted.
        Input::I().SetAcceleration({0, 0, -1});
    });
}

TEST_F(SteeringTest, NoForceActsWhileTheSteeringIsOff) {
    AddCrate("Tilted").With("WTiltToMoveBehavior", "Tilt To Move", {{"Physics", true}});
    AddCrate("Steered", 0, 2).With("W8DirectionMoveBehavior", "Control Pad", {{"Physics", true}});
    Play();
    Input::I().SetAcceleration({1, 0, 0});
    PressKey(KeyOf('d'));
    RunFor(1);

    Call("Tilted", "Tilt To Move", "SetActive", false);
    Call("Steered", "Control Pad", "SetJoystickActive", false);
    const Vec2 tilted = Velocity("Tilted"), steered = Velocity("Steered");
    EXPECT_GT(std::min(tilted.x, steered.x), 0.1f);
    RunFor(1);
    // The key and the tilt are still applied here, so an unchanged velocity shows that neither
    // pushes any more. The key itself is still reported as pressed.
    EXPECT_THAT(Velocity("Tilted"), Near(tilted));
    EXPECT_THAT(Velocity("Steered"), Near(steered));
    EXPECT_TRUE(Holds("Steered", "Control Pad", "DirectionPressed", "Right is pressed"));
}

}  // namespace
}  // namespace zelto
