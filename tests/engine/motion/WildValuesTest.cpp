/*
 * Feeds extreme numbers to each listed motion behaviour, through its properties and its methods,
 * and checks that positions stay finite and that Stop puts both crates back. One game is loaded
 * per class and goes through a run per number, so damage left by one number would show in the next
 * run.
 */
#include <limits>

#include "MotionTest.h"
#include "engine/core/WUtils.h"
#include "platform/input/Input.h"

namespace zelto {
namespace {

class WildValuesTest : public MotionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WildValuesTest, NoNumberBreaksTheGameOrOutlastsTheRun) {
    // One set of settings serves all the classes, so that each finds a partner, a path or an angle
    // to work with.
    const Properties atWork{
        {"Object", "Other"}, {"Join To", "Other"}, {"Path", "0,0,0|9,0,0|"}, {"Modify Angle", true}};
    AddFloor();
    AddCrate("Subject").With(GetParam(), "Subject", atWork);
    AddCrate("Other", 1, 0).With("WPhysicsBehavior", "Physics");
    Load();
    WBehavior& behavior = *SceneObject("Subject").GetBehaviorByClassName(GetParam());
    Input::I().SetAcceleration({0.5f, 0.5f, 0});
    PressKey(KeyOf('d'));

    using Limits = std::numeric_limits<float>;
    // 1e30 is finite, but its square overflows a float; zero is there for divisions.
    for (const float number : {Limits::quiet_NaN(), Limits::infinity(), Limits::lowest(), 1e30f, 0.0f}) {
        Run();
        // The properties are set after the run has begun, so their effects on the crates are for
        // Stop to undo.
        for (const WProperty& property : behavior.Class().properties) {
            if (property.value.If<float>()) behavior.SetProperty(property.propertyName, number);
        }
        RunFor(kWarmUp);
        for (const ActionInfo& method : behavior.Class().actionInfos) {
            behavior.Invoke(method, method.parameterTypeAsString == "Vector3" ? WValue(Vec3(number)) : WValue(number));
            RunFrame();
        }
        for (const char* object : {"Subject", "Other"}) {
            EXPECT_TRUE(WUtils::IsFinite(NodeOf(object).Position())) << object << " with " << number;
        }
        Stop();
        EXPECT_THAT(WorldPosition("Subject"), Near({0, 0})) << number;
        EXPECT_THAT(WorldPosition("Other"), Near({1, 0})) << number;
    }
    Run();
    // The partner must get through further frames after the object that acted on it is gone.
    Remove("Subject");
    RunFor(kWarmUp);
}

INSTANTIATE_TEST_SUITE_P(Motion, WildValuesTest,
                         ::testing::Values("W8DirectionMoveBehavior", "WBulletMovementBehavior", "WElbowJointBehavior",
                                           "WExplosionForceBehavior", "WHingeJointBehavior", "WJoinBehavior",
                                           "WJumpBehavior", "WMoveBehavior", "WPhysicsBehavior", "WRecorderBehavior",
                                           "WRotateBehavior", "WRubberbandJointBehavior", "WStayInFrameBehavior",
                                           "WStrutBehavior", "WTiltToMoveBehavior"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zelto
