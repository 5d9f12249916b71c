#pragma once

#include <map>
#include <string>

#include "server/backend/GSDataResponse.h"

namespace zelto {

/// The request ids of the player's paid actions whose outcome is not known: `Service<PendingActions>()`.
///
/// An action is named by what it buys, such as "PURCHASE_INTERNAL_4 shopPurchase_010". Until the backend has answered
/// it, pressing for the same thing again is a retry of that action and sends the same id, so that it is paid once
/// however often the player tries. Once the answer is known, the next press is a new action.
class PendingActions {
public:
    /// The id of the action's pending request, or a new one.
    std::string IdFor(const std::string& action);
    /// Keeps the id for the next try while the outcome of `response` is unknown, and forgets it otherwise.
    void Conclude(const std::string& action, const GSDataResponse& response);
    /// Forgets the id: the action is known to be done.
    void Settle(const std::string& action) { ids.erase(action); }

private:
    std::map<std::string, std::string> ids;
};

}  // namespace zelto
