#include "platform/device/Notifications.h"

#include <algorithm>
#include <limits>

#include "platform/core/FileTrouble.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Json.h"
#include "platform/core/KeptRecords.h"
#include "platform/core/Services.h"
#include "platform/device/Desktop.h"
#include "platform/scene/FramePhases.h"

namespace zelto {
namespace {

constexpr std::pair<const char*, std::string Notification::*> kTextFields[] = {
    {"channelId", &Notification::channelId}, {"title", &Notification::title},         {"text", &Notification::text},
    {"smallIcon", &Notification::smallIcon}, {"largeIcon", &Notification::largeIcon},
};

void ShowOnDesktop(const Notification& notification, const NotificationChannel& channel) {
    Desktop* desktop = FindService<Desktop>();
    if (!desktop) return;
    const bool isHigh = channel.importance == NotificationChannel::Importance::High;
    desktop->Launch({"notify-send", isHigh ? "--urgency=normal" : "--urgency=low", "--",
                     notification.title.empty() ? "Zelto" : notification.title, notification.text});
}

}  // namespace

Notifications::Notifications() : file(Service<Folders>().data / "notifications.json") {
    const KeptRecords kept = KeptRecords::Read(file, {.list = "pending", .key = "id"});
    for (const std::optional<Json>& entry : kept.records) {
        if (!entry || !(*entry)["id"].IsNumber()) continue;
        const int id = (*entry)["id"].AsInt();
        Notification& notification = pending[id];
        for (const auto& [key, field] : kTextFields) notification.*field = (*entry)[key].AsString();
        notification.fireTime = DateTime::ParseExact((*entry)["fireTimeUtc"].AsString()).value_or(DateTime()).ToLocal();
        lastId = std::max(lastId, id);
    }
    if (kept.damage.empty()) {
        lastId = std::max(Json::Parse(DataFolder::ReadKept(file).text.value_or(""))["lastId"].AsInt(), lastId);
    } else if (KeptRecords::SetAside(file, kept.damage)) {
        Save();  // What was still whole in it.
    }
    Service<FramePhases>().replies.Subscribe(this, &Notifications::ShowOneIfDue);
}

void Notifications::RegisterChannel(NotificationChannel channel) {
    const std::string id = channel.id;
    channels[id] = std::move(channel);
}

int Notifications::Schedule(Notification notification) {
    lastId = lastId % std::numeric_limits<int>::max() + 1;
    pending[lastId] = std::move(notification);
    Save();
    return lastId;
}

void Notifications::Cancel(int id) {
    if (pending.erase(id) > 0) Save();
}

void Notifications::ShowOneIfDue() {
    const auto due = std::find_if(pending.begin(), pending.end(), [this](const auto& entry) {
        return entry.second.fireTime <= DateTime::Now() && channels.contains(entry.second.channelId);
    });
    if (due == pending.end()) return;

    const Notification notification = due->second;
    Cancel(due->first);
    ShowOnDesktop(notification, channels.at(notification.channelId));
    shown.Raise(notification);
}

void Notifications::Save() const {
    Json entries = Json::Array();
    for (const auto& [id, notification] : pending) {
        Json entry = Json::Object({{"id", id}, {"fireTimeUtc", notification.fireTime.ToUtc().ToString()}});
        for (const auto& [key, field] : kTextFields) entry.Set(key, notification.*field);
        entries.Add(entry);
    }
    if (!Files::WriteText(file, Json::Object({{"lastId", lastId}, {"pending", entries}}).DumpPretty())) {
        Log::Warning("Cannot write {}", file.string());
    }
}

}  // namespace zelto
