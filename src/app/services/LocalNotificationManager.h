#pragma once

#include "foundation/GlobalSingletonBehaviour.h"

namespace zelto {

/// Keeps the one reminder that the free tokens are ready. Its id survives a restart in the preferences.
class LocalNotificationManager final : public GlobalSingletonBehaviour<LocalNotificationManager> {
public:
    /// Registers the reminder's channel.
    void DoInit();
    void SendBonusTimerNotification(double minutes);
    /// Cancels the reminder sent last, if there is one.
    void DeleteOldBonusTimeNotification();
};

}  // namespace zelto
