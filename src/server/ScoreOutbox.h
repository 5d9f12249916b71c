#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/scene/Task.h"
#include "server/backend/GSDataResponse.h"

namespace zelto {

/// The scores that have to reach the servers: the final value of an official entry, and the scores of stage and
/// tournament runs. Each is written to "outbox.json" in the data folder before its first try, and kept until a
/// server takes it or refuses it (a 4xx, or the backend's refusal). A kept score is sent again whenever the connection
/// comes back, whenever the player signs in to the backend (so at every start), and after another score got through.
///
/// A score goes out only for the player who made it, and never twice: an entry's change is idempotent, and a score
/// event carries the request id of its run through every repeat. When the file cannot be written the scores are kept
/// in memory for this run.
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
    };
    struct TournamentScore {
        std::string tournamentRef;
        int score = 0;
        int missionVersion = 0;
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
    /// Whether a first try leaves the score to the outbox: no server answered it.
    static bool IsLeftWaiting(const GSDataResponse& reply) { return !reply.success && !reply.answered; }

    /// The kind and the reply of a kept score that got through after its first
    /// try. The player state of a stage's reply has been published by then.
    Event<const std::string&, const GSDataResponse&> onLateDelivery;

protected:
    void DoAwake() override;

private:
    enum class Outcome { Taken, Refused, Unsent };

    /// Keeps it, with the signed-in player and a new request id, and answers the id.
    std::string Keep(Json& entry);
    void Forget(const std::string& id);
    void Save() const;
    /// The kept entry with that id, or a missing value.
    Json Find(const std::string& id) const;

    /// One try. Completes with the backend's reply, or with one that stands for the REST API's.
    Task<GSDataResponse> Deliver(Json entry);
    Task<GSDataResponse> FirstTry(Json entry, bool isKept);
    Task<> TryAgain(std::string id);
    Outcome Judge(const std::string& id, const GSDataResponse& reply);

    std::filesystem::path file;
    std::vector<Json> entries;
    /// Ids of the entries on their way.
    std::set<std::string> sending;
};

}  // namespace zelto
