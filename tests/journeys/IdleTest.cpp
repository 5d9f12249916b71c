#include "platform/scene/Scene.h"
#include "support/app/JourneyTest.h"

namespace zelto {
namespace {

using IdleTest = JourneyTest;

// One forgotten looping clip, even an invisible one, has the whole screen drawn sixty times a second.
TEST_F(IdleTest, AnUntouchedLobbyChangesOnlyWhenItsClocksTick) {
    LaunchToLobby();
    for (const std::string tab : {"arcade", "compete", "tournaments", "store", "profile"}) {
        ui.Tap("TabBar/btn_tab_" + tab);
        RunFor(6);
        int changedFrames = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const std::uint64_t before = Scene::Revision();
            RunFrame();
            changedFrames += Scene::Revision() != before;
        }
        EXPECT_LT(changedFrames, 10) << tab;
    }
}

}  // namespace
}  // namespace zelto
