/*
 * Makes a hero jump by key and by on-screen button, and checks how high it gets and what it lands
 * on. A floor is added before each test's own objects, and the hero starts on it at y = -1. Tests
 * give the scene time to settle, trigger the jump, and then either follow its peak or look at
 * where the hero comes to rest. Landing on the ledge at 0.2 takes a rise of more than 1.2 metres.
 */
#include "MotionTest.h"
#include "engine/motion/controls/OnScreenControls.h"
#include "engine/motion/controls/WButton.h"

namespace zelto {
namespace {

class JumpTest : public MotionTest {
protected:
    JumpTest() { AddFloor(); }

    Object AddHero(const Properties& properties = {}) {
        return AddCrate("Hero", 0, -1).With("WJumpBehavior", "Jump", properties);
    }
    /// Its top is at y = 0, so that the hero stands on it at 0.2.
    Object AddLedge(float x = 0) {
        return game.AddObject("Ledge").At(x, -0.05f).Box(2, 0.1f).With("WJumpThroughBehavior", "Jump Through");
    }
    void Hit(KeyCode key) {
        PressKey(key);
        ReleaseKey(key);
    }
    /// The highest that the object gets in the next second and a half.
    float Peak(std::string_view object = "Hero") {
        // Starts from the present height, so a call in mid-air still counts what has been reached.
        // The 45 frames also give the hero time to land.
        float peak = Position(object).y;
        for (int frame = 0; frame < 45; ++frame) {
            RunFrame();
            peak = std::max(peak, Position(object).y);
        }
        return peak;
    }
};

TEST_F(JumpTest, TheKeyLiftsAJumperOffTheGroundButNotInTheAir) {
    AddHero({{"Default Control", "W"}});
    game.AddNumber("Jumps");
    game.When(On("Hero", "Jump").Call("StartedJump")).Do(OnParameter("Jumps").Call("Increase"));
    PlayTwice([&] {
        RunFor(1);
        Hit(KeyCode::Space);
        // Space is not this hero's control, so it must still be standing on the floor.
        EXPECT_TRUE(Holds("Hero", "Jump", "JumpedOn", Argument("Floor")));
        Hit(KeyOf('w'));
        RunFor(0.25);
        EXPECT_FALSE(Holds("Hero", "Jump", "TouchingGround"));
        EXPECT_TRUE(Holds("Hero", "Jump", "JumpedOn"));
        // A press in the air must add neither height nor a second count.
        Hit(KeyOf('w'));

        EXPECT_NEAR(Peak(), -0.4f, 0.05f);
        EXPECT_THAT(Position("Hero"), Near({0, -1}, 0.01f));
        EXPECT_TRUE(Holds("Hero", "Jump", "FinishedJump"));
        EXPECT_EQ(Parameter("Jumps"), 1);
    });
}

TEST_F(JumpTest, TheButtonJumpsOnceForAClickUnlessItIsSwitchedOff) {
    AddHero();
    game.AddNumber("Jumps");
    game.When(On("Hero", "Jump").Call("StartedJump")).Do(OnParameter("Jumps").Call("Increase"));
    // A second is longer than the 0.7 that the on-screen controls take to appear, so the button
    // can be found.
    Play(30);
    const RectTransform& button = RectTransform::Of(OnScreenControls::Find<WButton>(Environment(), "Space")->GetNode());
    // Kept for the second tap, which has to hit the same spot after the button is switched off.
    const Vec2 place = button.LocalToScreen(button.LocalRect().Center());
    Tap(place);
    EXPECT_NEAR(Peak(), -0.4f, 0.05f);

    Call("Hero", "Jump", "SetButtonActive", false);
    Tap(place);
    EXPECT_NEAR(Peak(), -1, 0.01f);
    EXPECT_EQ(Parameter("Jumps"), 1);
}

TEST_F(JumpTest, AJumperPassesAPlatformFromBelowAndStandsOnItHoweverItIsTurned) {
    AddHero({{"SetHeight", 80.0}});
    // Upside down, the ledge must still let the hero through from below in the world, not from its
    // own underside.
    AddLedge().Rotation(180);
    PlayTwice([&] {
        RunFor(1);
        Hit(KeyCode::Space);
        RunFor(1.5);
        EXPECT_THAT(Position("Hero"), Near({0, 0.2f}, 0.01f));
        EXPECT_TRUE(Holds("Hero", "Jump", "JumpedOn", Argument("Ledge")));
        EXPECT_EQ(NodeOf("Hero").Layer(), 0);
    });
}

TEST_F(JumpTest, ClonesOfAPlatformArePlatformsToo) {
    AddHero({{"SetHeight", 80.0}});
    // The original is put out of the hero's reach; the clone appears at the spawner, which has no
    // collider that could stop the jump.
    AddLedge(10);
    game.AddObject("Spawner").At(0, -0.05f).NoCollider();
    game.AtStart().Do(On("Spawner").Call("CloneObject", ObjectNamed("Ledge")));
    Play(30);
    Hit(KeyCode::Space);
    RunFor(1.5);
    EXPECT_THAT(Position("Hero"), Near({0, 0.2f}, 0.01f));
}

TEST_F(JumpTest, APlatformIsSolidAgainWithoutItsBehaviour) {
    AddHero({{"SetHeight", 80.0}});
    AddLedge();
    Play(30);
    SceneObject("Ledge").RemoveBehavior("Jump Through");
    Hit(KeyCode::Space);
    // The ledge's underside is at -0.1, so a solid ledge stops the middle of the hero 0.2 below
    // that.
    EXPECT_NEAR(Peak(), -0.3f, 0.05f);
}

TEST_F(JumpTest, GroupsJumpAndArePlatforms) {
    // The owner has no box of its own: its members supply the shape, here two crates side by side,
    // and the group's position is compared as if it were one crate.
    game.AddObject("Hero").At(0, -1).OwnsGroup("hero").With("WJumpBehavior", "Jump", {{"SetHeight", 80.0}});
    AddCrate("Left", -0.2f, -1).InGroup("hero");
    AddCrate("Right", 0.2f, -1).InGroup("hero");
    game.AddObject("Ledge").At(0, -0.05f).OwnsGroup("ledge").With("WJumpThroughBehavior", "Jump Through");
    game.AddObject("Plank").At(0, -0.05f).Box(2, 0.1f).InGroup("ledge");
    Play(30);
    Hit(KeyCode::Space);
    RunFor(1.5);
    EXPECT_THAT(Position("Hero"), Near({0, 0.2f}, 0.01f));
}

}  // namespace
}  // namespace zelto
