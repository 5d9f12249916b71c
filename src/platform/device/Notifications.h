#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"

namespace zelto {

struct NotificationChannel {
    enum class Importance { Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// In local time.
    DateTime fireTime;
};

/// Local notifications: `Service<Notifications>()`. On the desktop the pending ones are kept in the data folder, and
/// each is shown once it is due, the app is running and its channel is registered.
class Notifications : public Tracked {
public:
    Notifications();

    void RegisterChannel(NotificationChannel channel);
    /// Answers a positive id that no other notification has had.
    int Schedule(Notification notification);
    /// An id that is not pending is ignored.
    void Cancel(int id);

    /// By id.
    const std::map<int, Notification>& Pending() const { return pending; }

    Event<const Notification&> shown;

private:
    void ShowOneIfDue();
    void Save() const;

    std::filesystem::path file;
    std::map<std::string, NotificationChannel> channels;
    std::map<int, Notification> pending;
    int lastId = 0;
};

}  // namespace zelto
