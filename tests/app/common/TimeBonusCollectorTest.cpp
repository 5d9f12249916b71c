/*
 * Brings the bonus timer to a minute before its end, then passes time in the foreground and in the
 * background to see when it is ready. The configuration has to be fetched first, as the collector
 * is not set up until then.
 */
#include "app/common/TimeBonusCollectorController.h"
#include "platform/scene/Application.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "support/server/SandboxTest.h"

namespace zelto {
namespace {

using TimeBonusCollectorTest = SandboxTest;

TEST_F(TimeBonusCollectorTest, CountsRealSecondsAndTheTimeInTheBackgroundOnce) {
    TimeBonusCollectorController& collector = TimeBonusCollectorController::I();
    EXPECT_FALSE(collector.IsInited());
    Await(GamesparksConfigUpdater::I().ForceUpdateConfig());
    GamesparksConfigUpdater::I().UpdateBonusTimerElapsed(collector.bonusCooldown / 60 - 1);
    ASSERT_TRUE(collector.IsInited());

    RunFor(10);
    Service<Application>().SetPaused(true);
    RunFor(40);
    Service<Application>().SetPaused(false);
    RunFor(8);
    // 10 + 40 + 8 = 58 of the 60 seconds have passed. Counting the background twice would make it
    // ready here, and leaving it out would give only 22 seconds at the next check.
    EXPECT_FALSE(collector.IsReady());
    RunFor(4);
    EXPECT_TRUE(collector.IsReady());
}

}  // namespace
}  // namespace zelto
