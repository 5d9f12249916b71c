#pragma once

#include <set>
#include <string>
#include <vector>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/scene/Task.h"
#include "server/PaidActions.h"
#include "server/backend/GSDataResponse.h"

namespace zelto {

/// The scores that have to reach the servers: the final value of an official entry, and the scores of stage and
/// tournament runs. Each is a paid action of its own (`PaidActions`, whose "pending.json" keeps it until a server
/// takes it or refuses it), sent again whenever the connection comes back, whenever the player signs in to the backend
/// (so at every start), and after another score got through. Scores that an earlier version kept in "outbox.json" are
/// taken over at the start; the file goes once they all are kept, and a damaged one is set aside. A score that the
/// device cannot keep is sent once all the same, and is not promised to the player as kept.
///
/// A score goes out only for the player who made it, and never twice: an entry's change is idempotent, and a score
/// event carries the request id of its run through every repeat.
class ScoreOutbox final : public GlobalSingletonBehaviour<ScoreOutbox> {
public:
    /// The kinds of score that `onLateDelivery` names.
    static constexpr const char* kEntry = "entry";
    static constexpr const char* kStage = "stage";
    static constexpr const char* kTournament = "tournament";

    struct StageScore {
        std::string stageRef;
        int score = 0, nbrOfCommon = 0, nbrOfRare = 0, nbrOfEpic = 0, nbrOfLegendary = 0;
        int missionVersion = 0;
        /// The request id of the run's entry, which the backend takes for the score; empty for its oldest.
        std::string entryId;
    };
    struct TournamentScore {
        std::string tournamentRef;
        int score = 0;
        int missionVersion = 0;
        std::string entryId;  ///< As a stage score's; a practice score has none.
        /// A practice score only asks for the tier it would reach, and is not kept.
        bool isOfficial = true;
    };

    /// Changes the entry record `scoreId` of the game `gameUrl` to the final score, through the request queue.
    /// Completes with the reply of the first try, told as the backend's are: the errors hold `ErrorText`.
    Task<GSDataResponse> SendEntryScore(std::string scoreId, std::string gameUrl, float value);
    /// Sends the score event up to three times in a row while the backend does not take it, logging and reporting
    /// each failure, and answers the last reply. What is still unsent afterwards stays in the outbox.
    Task<GSDataResponse> SendStageScore(StageScore score);
    Task<GSDataResponse> SendTournamentScore(TournamentScore score);

    /// Sends each kept score of the signed-in player that is not on its way already.
    void Resend();
    /// `Resend`, when the device is online, and completes once no score is on its way. A stage or a tournament has
    /// one paid entry at a time, which a waiting score would take from the next run: call it before paying for one.
    Task<> SendWaitingScores();
    /// Whether scores of the signed-in player wait to be sent.
    bool HasWaitingScores() const;
    /// How many scores were given up since the last call, which could not be sent within the service's memory of their
    /// ids and named no entry: their runs count for nothing, and the player is to be told.
    int TakeGivenUp();
    /// The reasons, in the server's words, of the scores that a server refused since the last call, one for each: their
    /// runs count for nothing, and the player is to be told why.
    std::vector<std::string> TakeRefused();
    /// Whether that road of paid actions is one of the scores'.
    static bool IsScoreRoad(std::string_view road);
    /// The errors of a reply to a score that no server answered and that the device could not keep either (its data
    /// folder is full or unwritable): it is lost.
    static constexpr const char* kNotKept = "not kept";
    /// Whether a first try leaves the score to the outbox: no server answered it, and it is kept to be sent later.
    static bool IsLeftWaiting(const GSDataResponse& reply) {
        return !reply.success && !reply.answered && reply.errorsJson != kNotKept;
    }

    /// The kind and the reply of a kept score that got through after its first
    /// try. The player state of a stage's reply has been published by then.
    Event<const std::string&, const GSDataResponse&> onLateDelivery;

protected:
    void DoAwake() override;

private:
    /// Carries the score as an action of its own run, and answers as the backend's replies are told.
    Task<GSDataResponse> FirstTry(std::string road, Json score);
    /// Books what a score's outcome means, whichever try learnt it.
    void Settled(const std::string& kind, const Json& score, const PaidResult& result);
    /// Takes over the scores of "outbox.json" that are whole in it.
    void AdoptOutbox();

    /// The runs whose first try is on its way: an outcome learnt otherwise is a late delivery.
    std::set<std::string> firstTries;
    int givenUp = 0;
    std::vector<std::string> refused;
};

}  // namespace zelto
