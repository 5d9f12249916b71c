#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

/// Reads the quest configuration.
namespace zelto::Quests {

/// Ends each of a stage's quest lists, and is the active quest of a list that is finished.
inline constexpr std::string_view kEndOfList = "quest_999";

/// None for the end of a list, and for a reference that the configuration lacks.
std::optional<Json> Find(const std::string& questRef);
/// The quest after `questRef` in `order`, an array of references; the first, if `questRef` is not among them.
std::optional<Json> GetNextQuest(const Json& order, const std::string& questRef);

inline int NeededAmount(const Json& quest) {
    return quest["completeReq"]["amount"].AsInt();
}

}  // namespace zelto::Quests
