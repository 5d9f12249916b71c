/*
 * Applies gravity, forces, mass changes and explosions to crates and compares the motion with
 * simple sums. Pucks are weightless and have a body mass of 1, so a force of 1 for a second adds 1
 * metre a second. Rules supply the forces that last, while direct calls stand for single actions.
 * Several tests stop the run as well, since nothing done during it may carry over.
 */
#include "MotionTest.h"

namespace zelto {
namespace {

class PhysicsBehaviorTest : public MotionTest {
protected:
    /// Weightless, with a body mass of 1.
    Object AddPuck(std::string_view name, float x = 0, float y = 0, Properties more = {}) {
        more.insert(more.begin(), {{"Gravity", false}, {"Mass", 10.0}});
        return AddCrate(name, x, y).With("WPhysicsBehavior", "Physics", more);
    }
};

TEST_F(PhysicsBehaviorTest, ACrateFallsOntoTheFloorAndStaysPutBetweenRuns) {
    AddFloor();
    AddCrate("Crate", 0, 1).With("WPhysicsBehavior", "Physics");
    PlayTwice([&] {
        EXPECT_THAT(Position("Crate"), Near({0, 1}));
        RunFor(1.5);
        EXPECT_THAT(Position("Crate"), Near({0, -1}, 0.01f));
    });
    // The last run is over, so time passes without the crate falling.
    RunFor(1);
    EXPECT_THAT(Position("Crate"), Near({0, 1}));
}

TEST_F(PhysicsBehaviorTest, AForceLastsAsLongAsItsRuleFiresAndTheLastAmountCounts) {
    AddPuck("Steady");
    AddPuck("Nudged", 0, 2);
    AddPuck("Turned", 0, 4).Rotation(90);
    AddPuck("Locked", 0, 6, {{"Lock X Position", true}});
    // Both actions push the same way in every frame. The last amount replaces the first: the speed
    // after a second is 2, not 9 or 11.
    game.Always(On("Steady", "Physics").Call("AddForceRight", 9.0))
        .Do(On("Steady", "Physics").Call("AddForceRight", 2.0));
    // Fires once, so the force lasts one frame and adds 10 / 30 = 0.33; a negative push down goes
    // up.
    game.AtStart().Do(On("Nudged", "Physics").Call("AddForceDown", -10.0));
    game.Always(On("Turned", "Physics").Call("AddRelativeForceUp", 2.0));
    game.Always(On("Locked", "Physics").Call("AddForceRight", 2.0))
        .Do(On("Locked", "Physics").Call("AddTorqueClockwise", 1.0));
    Play(31);

    EXPECT_THAT(Velocity("Steady"), Near({2, 0}, 0.05f));
    EXPECT_THAT(Velocity("Nudged"), Near({0, 0.3f}, 0.11f));
    // Turned by 90 degrees, the puck's own up points left.
    EXPECT_THAT(Velocity("Turned"), Near({-2, 0}, 0.05f));
    EXPECT_THAT(Position("Locked"), Near({0, 6}));
    EXPECT_LT(BodyOf("Locked").AngularVelocity(), 0);
}

TEST_F(PhysicsBehaviorTest, APushAskedJustBeforeARestartDoesNotReachTheNextRun) {
    AddCrate("Bomb", -2.5f, 0).With("WExplosionForceBehavior", "Explosion Force");
    AddPuck("Blown");
    AddPuck("Pushed", 0, 8);
    Play(15);
    // As a rule that pushes and then restarts the scene does.
    Call("Pushed", "Physics", "AddForceRight", 1000.0f);
    Call("Bomb", "Explosion Force", "Explode");
    // No frame has run since the two calls, so both pushes are still waiting when the run ends.
    Stop();
    Run();
    RunFrames(3);
    EXPECT_THAT(Position("Pushed"), Near({0, 8}));
    EXPECT_THAT(Position("Blown"), Near({0, 0}));
}

TEST_F(PhysicsBehaviorTest, ActionsReachTheBodyAndAreUndoneByAStop) {
    AddPuck("Puck");
    Play();
    EXPECT_FLOAT_EQ(BodyOf("Puck").Mass(), 1);
    Call("Puck", "Physics", "ChangeMass", -20.0f);
    // The square root of 0.1: taking 20 from a mass of 10 ends at a small positive mass, not a
    // negative one.
    EXPECT_FLOAT_EQ(BodyOf("Puck").Mass(), 0.3162278f);

    Call("Puck", "Physics", "SetVelocity", Vec3(3, 4, 9));
    // The body counts ten units to a metre, and the z part is dropped. The speed is 5 metres a
    // second, which is not less than 5.
    EXPECT_EQ(BodyOf("Puck").Velocity(), Vec2(30, 40));
    EXPECT_TRUE(Holds("Puck", "Physics", "IsVelocityHigherThan", 4.9f));
    EXPECT_FALSE(Holds("Puck", "Physics", "IsVelocityLessThan", 5.0f));
    Call("Puck", "Physics", "ResetVelocity");

    Call("Puck", "Physics", "SetMass", -1.0f);
    Call("Puck", "Physics", "SetGravity", true);
    RunFor(1);
    EXPECT_THAT(Velocity("Puck"), Near({0, -9.81f}, 0.3f));

    Stop();
    EXPECT_FLOAT_EQ(BodyOf("Puck").Mass(), 1);
}

TEST_F(PhysicsBehaviorTest, AnExplosionPushesByDistanceAndPullsWhatIsCentredBeyondIt) {
    AddCrate("Bomb").With("WExplosionForceBehavior", "Explosion Force");
    AddPuck("Near", 2.5f, 0);
    // Reaches from 4.5 to 7.5 metres away, so its near end is within the blast while its middle is
    // beyond.
    AddPuck("Straddling", 0, 6).Box(0.4f, 3);
    AddPuck("Far", -8, 0);
    AddCrate("Fixed", 0, -1);
    Play(1);

    Call("Bomb", "Explosion Force", "Explode");
    RunFrames(3);
    // Both speeds fit 10 * (1 - distance / 5): 5 at 2.5 metres, and -2 at 6, which is a pull
    // towards the bomb.
    EXPECT_THAT(Velocity("Near"), Near({5, 0}));
    EXPECT_THAT(Velocity("Straddling"), Near({0, -2}));
    EXPECT_THAT(Position("Far"), Near({-8, 0}));
    EXPECT_THAT(Position("Fixed"), Near({0, -1}));
}

}  // namespace
}  // namespace zelto
