#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Json.h"
#include "platform/scene/Task.h"

namespace zelto {

/// How a paid action ended, as the player is told it.
enum class PaidOutcome {
    Done,      ///< Carried out, also when that was learnt late: from a repeat of its id or from a look-up.
    Refused,   ///< The service said no and took nothing; `PaidResult::reason` holds its own words.
    NoAnswer,  ///< Not known: no reply, an unreadable one, a time-out, 408, 429 or 5xx. The action stays pending.
};

struct PaidResult {
    PaidOutcome outcome = PaidOutcome::NoAnswer;
    /// When done: what the service answered (an event's script data, a REST call's record), or what the look-up found.
    Json reply;
    /// When refused: the service's reason, as it gave it.
    std::string reason;

    bool IsDone() const { return outcome == PaidOutcome::Done; }
};

/// One kind of paid action: how it is sent, and what proves that it was carried out. A road states only that.
struct PaidRoad {
    /// Sends `action` with `requestId`, which is the same on every try of that action, also after a restart.
    std::function<Task<PaidResult>(Json action, std::string requestId)> send;
    /// For a service that cannot answer a repeat of an id: whether the action was carried out (done, with the
    /// proof), was not (refused), or is still unknown. Empty where sending the same id again is the look-up.
    std::function<Task<PaidResult>(Json action, std::string requestId)> lookUp;
    /// What the app books once the outcome is known, whoever sent it and in whichever run of the app. May be empty.
    std::function<void(const Json& action, const PaidResult& result)> settled;
};

/// The one road of every action that spends or grants: purchases, boxes, the time bonus, the three kinds of entry, the
/// practice submission, referral codes, score events and the official final score. `PaidActions::I()`.
///
/// `Carry` makes the action's request id and writes the action to "pending.json" in the data folder (owner-only,
/// atomically) before its first try. Without an answer it looks the outcome up or sends the same id again, and keeps
/// the action until the outcome is known; then it settles it, and after any unknown outcome it reads the player state,
/// so that what the app shows agrees with the server. Until then the same action (the same kind and the same
/// `action` JSON: the item; the stage and its tier; the tournament; the competition) is never sent with another id.
/// Pending actions of the signed-in player are resolved at start-up, on reconnection and before the same action is
/// carried again.
class PaidActions final : public GlobalSingletonBehaviour<PaidActions> {
public:
    /// Names the road of a kind of action, such as "purchase" or "stageScore". Each kind is added once, at start-up,
    /// before pending actions are resolved.
    void AddRoad(std::string kind, PaidRoad road);

    /// Carries the action out once, however often it is tried and across restarts, and answers how it ended.
    Task<PaidResult> Carry(std::string kind, Json action);

    /// The pending actions of that kind for the signed-in player, each as it was carried.
    std::vector<Json> Pending(std::string_view kind) const;
    /// Whether an action of that kind waits for the signed-in player and `matches` it.
    bool IsPending(std::string_view kind, const std::function<bool(const Json& action)>& matches) const;

    /// Sends each pending action of the signed-in player again, and completes once none is on its way.
    Task<> ResolvePending();
    /// Gives an action up for good, such as a score for a competition that has closed, with a log line that says why.
    void Drop(std::string_view kind, const std::function<bool(const Json& action)>& matches, std::string_view why);

protected:
    void DoAwake() override;

private:
    struct Entry;

    std::map<std::string, PaidRoad, std::less<>> roads;
    std::filesystem::path file;
};

}  // namespace zelto
