/*
 * Steers crates with keys, touches and on-screen joysticks, and checks their velocity and the life
 * of the controls. A ship's pad names the joystick it wants, and pads with the same choice share
 * one control. Controls appear only some time after the start, so tests that touch or measure them
 * first run for kWarmUp. Full speed is 2.5 on each axis, and a knob dragged to the rim of its base
 * gives half of that.
 */
#include "MotionTest.h"
#include "engine/motion/controls/OnScreenControls.h"
#include "engine/motion/controls/WButton.h"
#include "engine/motion/controls/WVirtualJoystick.h"
#include "platform/graphics/Screen.h"
#include "support/Snapshot.h"

namespace zelto {
namespace {

constexpr const char* kLeft = "Left Joystick (WASD)";
// Serves both as a value of "Default Controls" and as the name of the control in the scene.
constexpr const char* kRight = "Right Joystick (Arrows)";

class ControlPadTest : public MotionTest {
protected:
    // Without properties the pad takes the left joystick.
    Object AddShip(std::string_view name, float x = 0, const Properties& properties = {}) {
        return AddCrate(name, x, 0).With("W8DirectionMoveBehavior", "Control Pad", properties);
    }
    WVirtualJoystick* Stick(std::string_view name) const {
        return OnScreenControls::Find<WVirtualJoystick>(Environment(), name);
    }
    /// Where the round part of a control is on the screen.
    static Rect OnScreen(const Component& control) {
        const RectTransform& base = RectTransform::Of(control.GetNode().Child(0));
        return Rect::FromCorners(base.LocalToScreen(base.LocalRect().Min()),
                                 base.LocalToScreen(base.LocalRect().Max()));
    }

    void ExpectAllControlsToFit(std::string_view picture) {
        AddShip("Left", -1);
        AddShip("Right", 1, {{"Default Controls", kRight}, {"Color", Color::Hex(0x2FE0A2)}})
            .With("WJumpBehavior", "Jump");
        AddImage("sky", 30, 30, Color::Hex(0x3F7FD0));
        game.Background("sky");
        Play();
        RunFor(kWarmUp);
        Snapshot(picture);

        const Rect screen = Rect::FromCorners(Vec2(0), Screen::I().Size());
        const Rect places[] = {OnScreen(*Stick(kLeft)), OnScreen(*Stick(kRight)),
                               OnScreen(*OnScreenControls::Find<WButton>(Environment(), "Space"))};
        // Taken by reference, because the index in the failure message comes from the address.
        for (const Rect& place : places) {
            EXPECT_TRUE(screen.Contains(place.Min()) && screen.Contains(place.Max())) << &place - places;
            EXPECT_GT(place.width, 100);
        }
        EXPECT_LT(places[0].Max().x, places[1].Min().x);
        EXPECT_FALSE(places[1].Overlaps(places[2]));
    }
};

TEST_F(ControlPadTest, KeysSteerAndTheLastOneHeldIsReported) {
    AddShip("Ship", 0, {{"Modify Angle", true}});
    AddShip("Other", -3, {{"Default Controls", kRight}});
    PlayTwice([&] {
        RunFor(kWarmUp);
        PressKey(KeyOf('d'));
        PressKey(KeyOf('w'));
        // Two keys give full speed on both axes, so a diagonal is faster than 2.5. Of the two,
        // Right is reported and Up is not, though W went down later.
        EXPECT_THAT(Velocity("Ship"), Near({2.5f, 2.5f}));
        EXPECT_TRUE(Holds("Ship", "Control Pad", "DirectionPressed", "Right is pressed"));
        EXPECT_FALSE(Holds("Ship", "Control Pad", "DirectionPressed", "Up is pressed"));

        ReleaseKey(KeyOf('w'));
        RunFor(1);
        ReleaseKey(KeyOf('d'));
        RunFor(0.5);
        // One second at 2.5 and a few frames around it make 2.7; the 0.1 upwards is from the short
        // time with W.
        EXPECT_THAT(Position("Ship"), Near({2.7f, 0.1f}, 0.1f));
        EXPECT_NEAR(Angle("Ship"), -90, 1);
        EXPECT_THAT(Position("Other"), Near({-3, 0}));
    });
}

TEST_F(ControlPadTest, APressAnywhereSteersByItsTravel) {
    AddShip("Ship");
    PlayTwice([&] {
        RunFor(kWarmUp);
        Press({700, 300});
        DragTo({703, 304});
        // The travel (3, 4) is 5 pixels long and gives a speed of 1.25 in the same direction; 200
        // pixels hit the limit of 2.5.
        EXPECT_THAT(Velocity("Ship"), Near({0.75f, 1}));
        DragTo({500, 300});
        EXPECT_THAT(Velocity("Ship"), Near({-2.5f, 0}));
        Release();
        RunFrame();
        EXPECT_THAT(Velocity("Ship"), Near({0, 0}));
    });
}

TEST_F(ControlPadTest, WithoutAnyTouchOnlyTheKnobSteers) {
    AddShip("Ship", 0, {{"anyTouchActivatesControl", false}});
    Play();
    RunFor(kWarmUp);
    Press({700, 300});
    DragTo({800, 300});
    EXPECT_THAT(Velocity("Ship"), Near({0, 0}));
    Release();

    const Rect base = OnScreen(*Stick(kLeft));
    Press(base.Center());
    // Half the width leads from the centre to the rim.
    DragTo(base.Center() + Vec2(base.width / 2, 0));
    EXPECT_THAT(Velocity("Ship"), Near({1.25f, 0}));
    Release();
    EXPECT_THAT(Velocity("Ship"), Near({0, 0}));
}

TEST_F(ControlPadTest, TheJoystickCanJumpUnderTheThumb) {
    AddShip("Ship", 0, {{"anyTouchActivatesControl", false}, {"positionAtTouchLocation", true}});
    PlayTwice([&] {
        RunFor(kWarmUp);
        EXPECT_LT(OnScreen(*Stick(kLeft)).Center().x, 200);
        Press({700, 300});
        // Measured after the press, because the joystick has moved under it.
        const Rect base = OnScreen(*Stick(kLeft));
        EXPECT_THAT(base.Center(), Near({700, 300}, 0.1f));
        DragTo({700, 300 + base.height / 2});
        RunFrame();
        EXPECT_THAT(Velocity("Ship"), Near({0, 1.25f}));
        Release();
        RunFrame();
        EXPECT_THAT(Velocity("Ship"), Near({0, 0}));
    });
}

TEST_F(ControlPadTest, ASharedJoystickLastsAsLongAsAPadHoldsIt) {
    AddShip("First");
    AddShip("Second", 1);
    AddShip("Right", 2, {{"Default Controls", kRight}});
    AddShip("Unsteered", 3, {{"Default Controls", "None"}});
    Load();
    // The Ref turns false once its object is gone, which shows when the shared joystick ends.
    const Ref<WVirtualJoystick> shared = Stick(kLeft);
    Remove("Right");
    RunFrame();
    EXPECT_EQ(Environment().JoystickObjects.Live().size(), 3u);

    Run();
    Remove("First");
    RunFor(kWarmUp);
    ASSERT_TRUE(shared);
    // Second still holds the joystick, so the loss of First must not take it away.
    EXPECT_TRUE(shared->IsActiveAndEnabled());
    Remove("Second");
    RunFrames(2);
    EXPECT_FALSE(shared);
}

TEST_F(ControlPadTest, APadDoesNotAdoptAJoystickThatAnotherHasJustGivenUp) {
    // The pad for the right joystick is added first and the one with the default after it; both
    // controls must still exist and be on.
    AddShip("Right", 1, {{"Default Controls", kRight}});
    AddShip("Left", -1);
    Play();
    RunFor(kWarmUp);
    for (const char* name : {kLeft, kRight}) EXPECT_TRUE(Stick(name) && Stick(name)->IsActiveAndEnabled()) << name;
}

TEST_F(ControlPadTest, PadsPassThroughEachOtherAlsoAsGroups) {
    AddShip("Ship");
    game.AddObject("Fleet").At(1, 0).OwnsGroup("g").With("W8DirectionMoveBehavior", "Control Pad",
                                                         {{"Default Controls", kRight}});
    AddCrate("Member", 1, 0).InGroup("g");
    Play();
    RunFor(kWarmUp);
    PressKey(KeyOf('d'));
    // The ship starts at 0 and at 2.5 a second crosses the fleet and its member at 1, which must
    // not be pushed.
    RunFor(1);
    EXPECT_GT(Position("Ship").x, 2);
    EXPECT_THAT(Position("Fleet"), Near({1, 0}));
}

TEST_F(ControlPadTest, AStopBeforeTheControlsAppearLeavesThemHiddenAndTheBodyStill) {
    AddShip("Ship").With("WJumpBehavior", "Jump");
    // Five frames are too few for the controls to appear; the second after the stop would reveal
    // an appearance that is still pending.
    Play(5);
    Stop();
    RunFor(1);
    for (const Node* control : Environment().UIObjects().Children()) EXPECT_FALSE(control->IsActive());
    EXPECT_TRUE(BodyOf("Ship").IsKinematic());
    EXPECT_EQ(BodyOf("Ship").GravityScale(), 0);
}

TEST_F(ControlPadTest, ControlsFitALandscapeScreen) {
    ExpectAllControlsToFit("GameControlsLandscape");
}

TEST_F(ControlPadTest, ControlsFitAPortraitScreen) {
    // Must come before the helper, which starts the game.
    game.Portrait();
    ExpectAllControlsToFit("GameControlsPortrait");
}

}  // namespace
}  // namespace zelto
