#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "server/PaidActions.h"

/// The paid roads of runs: the three kinds of entry and the practice submission, as `PaidActions` carries them. Each
/// states what it sends and what proves that it was carried out.
///
/// An entry that the server made is the player's until a run uses it. One whose outcome was learnt when no run
/// waited for it (at the next start, or after its window had gone) is kept (`KeptEntries`), and the next run of the
/// same competition, tournament, or stage at that tier takes it instead of paying again.
namespace zelto::EntryRoads {

inline constexpr const char* kCompetitionEntry = "competitionEntry";
inline constexpr const char* kTournamentEntry = "tournamentEntry";
inline constexpr const char* kStageEntry = "stageEntry";
inline constexpr const char* kPracticeSubmission = "practiceSubmission";

/// The member of a tournament's or a stage's entry that holds the id of the request that paid for it.
inline constexpr const char* kEntryRequestId = "requestId";

/// Adds the four roads, and reads the kept entries. Start-up calls it before pending actions are resolved.
void Add();

// What each action is: the whole of what is paid for, so that another tier or another game is another action.
Json CompetitionEntry(const std::string& gameUrl);
Json TournamentEntry(const std::string& tournamentRef);
Json StageEntry(const std::string& stageRef, int betTier);
Json PracticeSubmission(const std::string& gameUrl, int score);

/// The entry that the server made for that action and no run has used: for a competition, its score record. It stays
/// kept until a run starts on it (`Spend`), so that one told of but never played is still the next run's.
std::optional<Json> KeptFor(const std::string& kind, const Json& action);
/// A run starts on the entry, kept or just made: it is no longer kept, and a repeat that answers with it later is not
/// kept again. Answers false, and changes nothing, when the device cannot keep that: no run may start on the entry
/// then, as after a restart it would be kept again and its score refused.
bool Spend(const std::string& kind, const Json& action, const Json& entry);
/// A press waits for the outcome of that action and takes the entry itself, until `StopAwaiting`. An entry learnt when
/// none waits is told to the player: "Your entry to Sky Cup went through: the next run is paid".
void Await(const std::string& kind, const Json& action);
void StopAwaiting(const std::string& kind, const Json& action);
/// Tells the first entry learnt late while the player was in neither the lobby nor a run, and answers whether there was
/// one. The lobby calls it when it opens.
bool TellLearntLate();
/// That an entry for the action went through, in the player's words: "Your entry to Sky Cup went through: the next run
/// is paid", or that it is free (`IsFree`). A stage that the documents in hand do not name is "the stage".
std::string EntryMadeText(const std::string& kind, const Json& action);
/// Whether the entry for the action costs nothing: a competition's first, while the player has no run of it.
bool IsFree(const std::string& kind, const Json& action);
/// The title of "no connection" for an entry whose outcome is not known, in the same words: "Your entry to Sky Cup is
/// not confirmed".
std::string EntryUnknownTitle(const std::string& kind, const Json& action);

/// What the backend takes for a run of the stage at that bet tier: a {"currency", "amount"} object.
Json StageCost(const std::string& stageRef, int betTier);

/// Whether an entry that no run has used waits for the next run of that action, which is then paid.
bool HasUnused(const std::string& kind, const Json& action);
/// Whether an entry of that action whose outcome is not known, such as one that the player walked away from, may have
/// been paid: the player state shows one of `prices` ({"currency", "amount"} objects, such as a tournament's "cost")
/// gone from what was held at its first press in this run (extra lives as the player's record counts them). The next
/// press takes it up and pays nothing twice.
bool MayHaveBeenPaid(const std::string& kind, const Json& action, const Json& prices);
/// Calls `changed` whenever an entry is kept, taken by a run or dropped, in place of what `owner` followed before,
/// until it stops or is gone: whatever shows the price of a run says instead that the next run is paid while
/// `HasUnused`.
void FollowKept(const Tracked* owner, std::function<void()> changed);
void StopFollowingKept(const Tracked* owner);

/// Whether a run has used the entry, as a repeat of its request may still answer with it.
bool IsSpent(const std::string& kind, const Json& entry);

/// Drops the kept entries whose competition, tournament or stage has closed, which no run can use any more, each with a
/// log line, and answers how many. The service refunds none of them.
int DropClosed();

/// Whether a score of the same competition, tournament or stage waits to be sent. The next entry would take it.
bool ScoreWaitsFor(const std::string& kind, const Json& action);

}  // namespace zelto::EntryRoads
