/*
 * Schedules the bonus reminder and keeps its id in the preferences, so that it can still be
 * cancelled after a restart. `DoInit` registers the channel that the reminder names.
 */
#include "app/services/LocalNotificationManager.h"

#include "platform/core/Preferences.h"
#include "platform/core/Services.h"
#include "platform/device/Notifications.h"

namespace zelto {
namespace {

constexpr const char* kChannel = "bonus_time_channel";
// Ids already stored on devices are found by this exact spelling.
constexpr const char* kReminderKey = "anroid_bonus_time_notification";
constexpr int kNoReminder = -1;

void StoreReminder(int id) {
    Service<Preferences>().SetInt(kReminderKey, id);
    Service<Preferences>().Flush();
}

}  // namespace

void LocalNotificationManager::DoInit() {
    Service<Notifications>().RegisterChannel({
        .id = kChannel,
        .name = "Bonus Time Channel",
        .description = "Bonus Time notifications",
        .importance = NotificationChannel::Importance::High,
    });
}

void LocalNotificationManager::SendBonusTimerNotification(double minutes) {
    // Overwrites the stored id, so an earlier reminder has to be deleted first or it can no longer
    // be cancelled here.
    StoreReminder(Service<Notifications>().Schedule({
        .channelId = kChannel,
        .text = "Your FREE tokens are ready!!!",
        .smallIcon = "icon_bonus_time_small",
        .largeIcon = "icon_bonus_time_large",
        .fireTime = DateTime::Now().AddMinutes(minutes),
    }));
}

void LocalNotificationManager::DeleteOldBonusTimeNotification() {
    const int id = Service<Preferences>().GetInt(kReminderKey, kNoReminder);
    if (id == kNoReminder) return;
    Service<Notifications>().Cancel(id);
    // Marks that nothing is pending, which makes a second call do nothing.
    StoreReminder(kNoReminder);
}

}  // namespace zelto
