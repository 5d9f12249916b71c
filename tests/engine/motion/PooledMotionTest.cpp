#include "MotionTest.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/motion/controls/OnScreenControls.h"
#include "engine/motion/controls/WButton.h"
#include "engine/motion/controls/WVirtualJoystick.h"

namespace zelto {
namespace {

/// Clones of "Model" that go back to their pool and are handed out again.
class PooledMotionTest : public MotionTest {
protected:
    /// Starts a run and waits until the model has come alive.
    void PlayWithModel(std::string_view className, std::string_view name) {
        AddCrate("Model", -3, 0).With(className, name);
        game.AddObject("Spawner").NoCollider();
        game.When(On("Spawner").Call("TouchDown")).Do(On("Spawner").Call("CloneObject", ObjectNamed("Model")));
        Play();
        RunFor(kWarmUp);
    }
    WSceneObject& Spawn() {
        Call("Spawner", "Base", "CloneObject", Argument("Model"));
        return *AllNamed("Model").back();
    }
    void Despawn(WSceneObject& clone) { Environment().RemoveObject(clone, {.usePool = true}); }
    /// Draws from the pool until it is that clone's turn; the others stay in play, out of its way.
    void Reuse(const WSceneObject& clone) {
        for (float x = 100; !clone.IsInPlay(); x += 100) {
            if (WSceneObject& next = Spawn(); &next != &clone) next.GetNode().SetPosition({x, 0, 0});
        }
    }
};

TEST_F(PooledMotionTest, AReusedCloneStartsAtRest) {
    PlayWithModel("WPhysicsBehavior", "Physics");
    WSceneObject& clone = Spawn();
    clone.Rigidbody().SetAngularVelocity(90);
    RunFor(1);
    ASSERT_LT(clone.Velocity().y, -1);
    Despawn(clone);
    Reuse(clone);
    EXPECT_THAT(clone.Velocity(), Near({0, 0}));
    EXPECT_EQ(clone.Rigidbody().AngularVelocity(), 0);
}

TEST_F(PooledMotionTest, APadThatIsRemovedBeforeItComesAliveGivesTheJoystickBackAndSteersLater) {
    PlayWithModel("W8DirectionMoveBehavior", "Control Pad");
    WSceneObject& clone = Spawn();
    Despawn(clone);
    RunFor(kWarmUp);
    EXPECT_TRUE(OnScreenControls::Find<WVirtualJoystick>(Environment(), "Left Joystick (WASD)")->IsActiveAndEnabled());
    Reuse(clone);
    EXPECT_FALSE(clone.Rigidbody().IsKinematic());
}

TEST_F(PooledMotionTest, AJumperThatIsRemovedBeforeItComesAliveGivesTheButtonBackAndFallsLater) {
    PlayWithModel("WJumpBehavior", "Jump");
    WSceneObject& clone = Spawn();
    Despawn(clone);
    RunFor(kWarmUp);
    EXPECT_TRUE(OnScreenControls::Find<WButton>(Environment(), "Space")->IsActiveAndEnabled());
    Reuse(clone);
    RunFor(0.5);
    EXPECT_LT(clone.Velocity().y, -1);
}

}  // namespace
}  // namespace zelto
