/*
 * Checks that scheduling a bonus reminder leaves just one pending, even when the earlier one was
 * set before a restart.
 */
#include "app/services/LocalNotificationManager.h"

#include "platform/device/Notifications.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using LocalNotificationManagerTest = RuntimeTest;

void Remind(double minutes) {
    LocalNotificationManager::I().DoInit();
    LocalNotificationManager::I().DeleteOldBonusTimeNotification();
    LocalNotificationManager::I().SendBonusTimerNotification(minutes);
}

TEST_F(LocalNotificationManagerTest, ANewReminderReplacesThatOfAnEarlierRun) {
    Remind(10);
    RestartRuntime();
    Remind(240);

    const auto& pending = Service<Notifications>().Pending();
    ASSERT_EQ(pending.size(), 1u);
    // The 240 minutes come back as four hours. The exact comparison relies on the clock standing
    // still between scheduling and this line.
    EXPECT_EQ(pending.begin()->second.fireTime, DateTime::Now() + TimeSpan::FromHours(4));
}

}  // namespace
}  // namespace zelto
