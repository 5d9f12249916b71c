/*
 * Keeps each player's messages in the world's store and sets their delivered flag as they are
 * handed out, so that a push and a history draw on the same state.
 */
#include "sandbox/backend/Messages.h"

namespace sandbox {
namespace {

Json HandOut(World& world, Query query) {
    query.excluded = {"_id", "player", "delivered"};
    Json messages = world.store.Find("messages", query);
    // Marking comes after the read, because a query for undelivered messages would match none of
    // them once the flag is set. An empty result causes no write.
    if (!messages.empty()) world.store.MergeAll("messages", query, {{"delivered", true}});
    return messages;
}

}  // namespace

void PushMessage(World& world, const std::string& playerId, const std::string& sender, const std::string& body) {
    world.store.Put("messages", {{"_id", world.store.NewId("m")},
                                 {"player", playerId},
                                 {"delivered", false},
                                 {"msgType", "simple"},
                                 {"sender", sender},
                                 {"body", body}});
}

Json TakePushedMessages(World& world, const std::string& playerId) {
    return HandOut(world, Query().Where("player", playerId).Where("delivered", "false"));
}

Json MessageHistory(World& world, const std::string& playerId) {
    // A copy, so that the player's own messages are not appended to the shared content.
    Json history = world.Content().at("welcomeMessages");
    for (const Json& message : HandOut(world, Query().Where("player", playerId))) history.push_back(message);
    return history;
}

}  // namespace sandbox
