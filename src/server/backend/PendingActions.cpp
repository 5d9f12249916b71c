/*
 * Holds one request id for each action name, made on first demand and dropped once an answer
 * comes.
 */
#include "server/backend/PendingActions.h"

#include "server/backend/BackendClient.h"

namespace zelto {

std::string PendingActions::IdFor(const std::string& action) {
    auto [place, isNew] = ids.try_emplace(action);
    if (isNew) place->second = NewRequestId();
    return place->second;
}

void PendingActions::Conclude(const std::string& action, const GSDataResponse& response) {
    // A refusal is an answer too, so it also ends the action.
    if (response.answered) Settle(action);
}

}  // namespace zelto
