/*
 * Counts frames with an unconditional rule to show that pausing the scene stops rules, while a
 * time scale of 0 does not.
 */
#include "engine/core/WEnvironmentManager.h"
#include "platform/scene/Time.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

using PauseTest = GameTest;

TEST_F(PauseTest, RulesRestDuringAPauseButNotWhileOnlyTimeStandsStill) {
    game.AddNumber("Frames");
    game.Always(OnParameter("Frames").Call("Increase"));
    Play(2);

    Environment().PauseScene();
    RunFrames(5);
    EXPECT_EQ(Parameter("Frames"), 2);

    Environment().UnpauseScene();
    EXPECT_EQ(Time::Scale(), 1);
    Time::SetScale(0);
    RunFrames(3);
    // 2 before the pause plus 3 at scale 0.
    EXPECT_EQ(Parameter("Frames"), 5);
}

}  // namespace
}  // namespace zelto
