#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Task.h"

namespace zelto {

/// The backend's answer to the score of a stage run. The player state in it is held back while the rewards are shown.
class ArcadeRunResult {
public:
    struct Run {
        std::string stageRef;
        int score, nbrOfCommon, nbrOfRare, nbrOfEpic, nbrOfLegendary;
        /// The request id of the run's entry, which the backend takes for the score.
        std::string entryId;
    };

    /// Sends the score, up to three times. After three failures every member of the reply reads as missing.
    static Task<ArcadeRunResult> Send(Run run);

    const Json& Reply() const { return reply; }
    /// The backend could not be reached, and the outbox sends the score later.
    bool IsWaiting() const { return isWaiting; }
    /// No answer came, so the rewards are not known: the score waits, or the device could not keep it.
    bool IsUnknown() const { return isUnknown; }
    /// Of the player state that lacks the rewards still to be shown.
    int StateRevision() const { return stateRevision; }
    /// Whether the backend has sent a player state since, which holds all the rewards.
    bool IsSuperseded() const;
    /// Makes the reply's player state the app's: once, and never in place of a newer one.
    void ApplyPlayerState();

private:
    Json reply;
    int order = 0;  ///< `GSDataResponse::order`.
    int stateRevision = 0;
    bool isApplied = false;
    bool isWaiting = false;
    bool isUnknown = false;
};

}  // namespace zelto
