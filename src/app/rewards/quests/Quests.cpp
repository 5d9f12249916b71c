/*
 * Looks quests up by reference. `GetNextQuest` only finds a position in the list and leaves the
 * rest to `Find`, so the end marker gives none there too.
 */
#include "app/rewards/quests/Quests.h"

#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto::Quests {

std::optional<Json> Find(const std::string& questRef) {
    if (questRef.empty() || questRef == kEndOfList) return std::nullopt;
    std::optional<Json> last;
    for (const Json& quest :
         GamesparksConfigUpdater::I().Document(GamesparksConfigUpdater::Kind::Quests)["quests"].Items()) {
        // The scan goes on after a match, so the last of several equal references wins.
        if (quest["questRef"].AsString() == questRef) last = quest;
    }
    return last;
}

std::optional<Json> GetNextQuest(const Json& order, const std::string& questRef) {
    const std::vector<Json> references = order.Items();
    const auto current = std::ranges::find(references, Json(questRef));
    // In a list a, b, `kEndOfList`, "a" gives index 1 and so b; an unlisted reference gives 0.
    const std::size_t next = current == references.end() ? 0 : current - references.begin() + 1;
    return Find(order[next].AsString());
}

}  // namespace zelto::Quests
