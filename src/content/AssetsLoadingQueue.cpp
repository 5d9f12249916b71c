/*
 * Holds waiting requests in a deque and starts them on a timer, passing each to `AssetsManager`.
 * `loading` counts those begun and not yet called back; together with the slot count it limits how
 * many run at once.
 */
#include "content/AssetsLoadingQueue.h"

#include <algorithm>

#include "content/AssetsManager.h"

namespace zelto::ZeltoBuilder {
namespace {

constexpr int kSlots = 4;
constexpr float kPeriod = 0.1f;

}  // namespace

void AssetsLoadingQueue::AddAssetDataToQueue(const std::string& key, AssetGroup group, const std::string& id) {
    const Entry entry{key, group, id};
    if (std::ranges::find(entries, entry) == entries.end()) entries.push_back(entry);
}

void AssetsLoadingQueue::AddAssetDataToQueue(const std::string& key, AssetGroup group, bool toTop) {
    if (Find(key, group) == entries.end()) entries.insert(toTop ? entries.begin() : entries.end(), {key, group});
}

void AssetsLoadingQueue::DelAssetDataFromQueue(const std::string& key, AssetGroup group) {
    // Removes the first match only; entries that differ in id can wait side by side, and a load
    // already begun goes on.
    if (const auto entry = Find(key, group); entry != entries.end()) entries.erase(entry);
}

void AssetsLoadingQueue::DoAwake() {
    CallEvery(kPeriod, kPeriod, [this] { FillSlots(); });
}

void AssetsLoadingQueue::FillSlots() {
    for (int free = kSlots - loading; free > 0 && !entries.empty(); --free) {
        const Entry entry = std::move(entries.front());
        entries.pop_front();
        // Counted before the request, as the callback can run inside it. With one load running,
        // `free` starts at 3 and up to three more begin.
        ++loading;
        const auto freeSlot = WhileAlive(this, [this](const AssetDataPtr&) { --loading; });
        AssetsManager::I().GetAssetData(entry.key, entry.group, freeSlot, false, entry.id);
    }
}

std::deque<AssetsLoadingQueue::Entry>::iterator AssetsLoadingQueue::Find(const std::string& key, AssetGroup group) {
    return std::ranges::find_if(entries, [&](const Entry& entry) { return entry.key == key && entry.group == group; });
}

}  // namespace zelto::ZeltoBuilder
