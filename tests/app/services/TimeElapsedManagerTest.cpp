/*
 * Times named spans with a test clock and checks that a name stays reserved after stopping, until
 * its reading has been collected.
 */
#include "app/services/reporting/TimeElapsedManager.h"

#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using testing::ElementsAre;
using testing::Pair;
using TimeElapsedManagerTest = RuntimeTest;

TEST_F(TimeElapsedManagerTest, ANameIsTakenUntilItsReadingIsCollected) {
    TimeElapsedManager& watches = TimeElapsedManager::I();
    watches.StartWatcher("stopped");
    watches.StartWatcher("running");
    TestClock().Advance(1);
    watches.StopWatcher("stopped");
    // The stopped watch keeps its 1 second, while the running one reaches 1 + 2 = 3.
    TestClock().Advance(2);

    EXPECT_THROW(watches.StartWatcher("stopped"), std::logic_error);
    EXPECT_THAT(watches.ReadAllAndStop(),
                ElementsAre(Pair("stopped", TimeSpan::FromSeconds(1)), Pair("running", TimeSpan::FromSeconds(3))));
    // Collecting empties the manager, so an unknown name reads as zero.
    EXPECT_EQ(watches.ReadWatcher("running"), TimeSpan());
    EXPECT_NO_THROW(watches.StartWatcher("stopped"));
}

}  // namespace
}  // namespace zelto
