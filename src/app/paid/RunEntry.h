#pragma once

#include <functional>
#include <string>

#include "platform/scene/Task.h"
#include "server/PaidActions.h"
#include "server/rest/HTTPAsyncResponse.h"

/// Entering the current run with the server, which takes its price. Each entry answers whether the run may start, and
/// books what was paid even if the play scene is gone by then.
///
/// The entries go by the roads of `EntryRoads`, so a run is paid once however often it is pressed for and across
/// restarts. None is paid while a score of the same competition, tournament or stage still waits to be sent, as the
/// new entry would take it. When no run may start the player is told why: that the last score is still on its way,
/// what the service said, that the device cannot keep it or that the entry is used, or that there is no connection;
/// should the entry then be learnt to be made while that is still said, the player is told that it went through.
///
/// A run starts only on an entry that the server holds unused: one kept for it, or one made by this press. An entry
/// that a run has used is never taken again, even when an earlier try's repeat answers with it.
///
/// Each entry belongs to an `Owner`, the window that asked for it. One that is gone by the answer takes nothing, so an
/// entry that was made is kept for the next run. A player who leaves the window meanwhile walks away from the entry:
/// nothing more is sent for it until they press for it again.
namespace zelto::RunEntry {

/// The window's hold on the entry under way.
class Owner final : public Tracked {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner();

    /// Until `Settled`, the action whose outcome this press waits for, and whose entry it takes.
    void Awaits(std::string kind, Json action);
    void Settled();
    /// The player leaves the window before the outcome is known.
    void WalkAway();

private:
    std::string kind;
    Json action;
};

/// Keeps the id of the entry record that the run's score will replace in `UserData::currentScoreId`.
Task<bool> EnterCompetition(Owner& owner, bool costsLife);
/// Keeps the entry that the run's score names in `UserData::currentEntryId`.
Task<bool> EnterTournament(Owner& owner);
/// At the chosen bet tier. Keeps the entry as `EnterTournament` does, and its tier in `UserData::currentRunBetTier`.
Task<bool> EnterStage(Owner& owner);
/// Posts a practice score as the official one, for `cost` extra lives, and tells the player when it was not taken.
/// `onLearnt` tells what happened, should the outcome be learnt while "no connection" is still said.
Task<PaidResult> SubmitPracticeScore(float value, int cost, std::function<void(const PaidResult&)> onLearnt);
/// The action of submitting that practice score of the current game.
Json PracticeSubmission(float value);
/// The submission of that score waits for its outcome: if it went through, it has paid already.
bool IsSubmissionPending(float value);

/// The id of the score record that was posted; empty unless the reply is that record.
std::string PostedScoreId(const HTTPReply& reply);
/// Books extra lives that the server has taken.
void SpendLives(int count);

}  // namespace zelto::RunEntry
