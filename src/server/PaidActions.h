#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/scene/Task.h"
#include "server/backend/GSDataResponse.h"
#include "server/rest/HTTPAsyncResponse.h"

namespace zelto {

/// How a paid action ended, as the player is told it.
enum class PaidOutcome {
    Done,      ///< Carried out, also when that was learnt late: from a repeat of its id or from a look-up.
    Refused,   ///< The service said no and took nothing; `PaidResult::reason` holds its own words.
    NoAnswer,  ///< Not known: no reply, an unreadable one, a time-out, 408, 429 or 5xx. The action stays pending.
    NotKept,   ///< The device could not keep the action (its data folder is full or unwritable): nothing was sent.
};

struct PaidResult {
    PaidOutcome outcome = PaidOutcome::NoAnswer;
    /// When done: what the service answered (an event's script data, a REST call's record), or what the look-up found.
    Json reply;
    /// When refused: the service's reason, as it gave it.
    std::string reason;
    /// The outcome is that of an earlier try of the same action, learnt late (in this run or in an earlier one): the
    /// player is told that an earlier press went through, not that this one did. A reply sets it when the service says
    /// that it answers a repeat of the id; `Carry` keeps it only for an action that was pending before its call.
    bool isEarlier = false;
    /// Of a cloud event's answer, its `GSDataResponse::order`, by which a player state in `reply` is taken or not.
    int order = 0;

    bool IsDone() const { return outcome == PaidOutcome::Done; }
};

/// A cloud event's reply as an outcome: done with its script data, refused with the backend's details, or no answer
/// (whatever did not come in the backend's own form).
PaidResult AsPaidResult(const GSDataResponse& reply);
/// A REST call's reply as an outcome: done with its record, refused by a 4xx but 408 and 429 whose body is the API's
/// own error (its "error", which is the reason when it is a text), or no answer (none, a 408, a 429, a 5xx, a 4xx
/// without that error, such as a gateway's page, or a success whose body is no JSON object).
PaidResult AsPaidResult(const HTTPReply& reply);

/// One kind of paid action: how it is sent, and what proves that it was carried out. A road states only that.
struct PaidRoad {
    /// Sends `action` with `requestId`, which is the same on every try of that action, also after a restart.
    std::function<Task<PaidResult>(Json action, std::string requestId)> send;
    /// For an id that the service may have forgotten (`kResendHorizon`): whether the action was carried out (done,
    /// with the proof), was not (refused), or is still unknown. Within the horizon sending the same id again is the
    /// look-up. A road without one gives such an action up.
    std::function<Task<PaidResult>(Json action, std::string requestId)> lookUp;
    /// What the app books once the outcome is known, whoever sent it and in whichever run of the app. May be empty.
    std::function<void(const Json& action, const PaidResult& result)> settled;
    /// `settled` keeps what was carried out until the player uses it, as an entry waits for its run: an outcome learnt
    /// in the background is then not also handed to the player's next try, which would use it twice.
    bool keepsOutcome = false;
    /// Whether what `settled` booked of a done action is on the device, writing it again where it was not. Until it
    /// is, the action stays in "pending.json" though it is not sent again in this run, so that a kill at any moment
    /// leaves it in one file or the other: a start after it sends its id again and books what the repeat answers. May
    /// be empty, where `settled` keeps nothing of its own.
    std::function<bool()> isBooked;
    /// The values that every try of an action must send alike, such as the A/B values of its event, taken when the
    /// action is first kept and kept with it. `send` and `lookUp` find them as members of the action, which is still
    /// known by what it is without them. May be empty.
    std::function<Json()> fix;
    /// Whether sending the action again, however long after, cannot carry it out twice, as a score that names the
    /// entry it takes, which the service takes once: it is then sent past the horizon as well, until the service takes
    /// or refuses it (as it refuses a score whose round has closed). May be empty.
    std::function<bool(const Json& action)> repeatsSafely;
};

/// How long after an action was first carried its id is sent again: well within the service's memory of ids (two
/// days), measured on the wall clock across restarts. After it the road's look-up resolves the action; without one, its
/// id is sent a last time before `kLastSendHorizon`, and the action is given up when that too has no answer.
inline constexpr std::chrono::hours kResendHorizon{24};
/// Until when an action that no look-up can resolve is sent a last time: still within the service's memory of ids,
/// with half a day to spare for a device clock that is off. Past it sending the id could carry the action out twice.
inline constexpr std::chrono::hours kLastSendHorizon{36};

/// The one road of every action that spends or grants: purchases, boxes, the time bonus, the three kinds of entry, the
/// practice submission, referral codes, score events and the official final score. `PaidActions::I()`.
///
/// `Carry` makes the action's request id and writes the action to "pending.json" in the data folder (owner-only, as a
/// database writes: a synced draft renamed over the file) before its first try; where that cannot be written, nothing
/// is sent. A "pending.json" that cannot be read whole is set aside beside itself, and the actions still whole in it
/// are taken over. Without an answer it sends the same id again, and keeps the action until an answer to that id (done
/// or refused) or a look-up that finds the proof settles it; a look-up that finds nothing never gives an action up
/// while its request may still land. Then it settles it, and after any unknown outcome it reads the player state, so
/// that what the app shows agrees with the server. Until then the same action (the same kind and the same `action`
/// JSON: the item; the stage and its tier; the tournament; the competition) is never sent with another id. Pending
/// actions of the signed-in player are resolved at start-up, on reconnection and before the same action is carried
/// again; on reconnection, the player state is read again as well while one that the player walked away from is
/// unsettled. A settled action leaves "pending.json" only once what its road booked of it is on the device. Each
/// pending action has a spare marker beside the file, which a leave renames where the file cannot be written, so that
/// a leave holds on a disk without inodes too. When that learns the outcome of an action whose player was told in this
/// run that it is not known, the player's next try of it, within a few minutes, is answered with that outcome rather
/// than carried again.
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
    /// Takes over an action that an earlier version of the app kept elsewhere, with its request id and its player,
    /// unless it is pending already. Answers false when the device could not keep it: then its old place must stay.
    bool Adopt(std::string kind, Json action, std::string requestId, std::string user);
    /// The player walked away from an action whose outcome is not known, such as a purchase whose "no connection" was
    /// cancelled. Its id is kept, so that a later `Carry` of the same action is the same action, but nothing is sent
    /// for it until then: neither at start-up nor on reconnection, nor by a try still on its way. A later `Carry` of it
    /// takes it up again. Where "pending.json" cannot be written, the action's spare marker keeps the leave, which
    /// needs neither room nor a new inode. Answers false when the device could not keep it all the same (an action
    /// without a spare marker, such as one kept by an older version, on a disk without inodes), so that a start before
    /// it can would send it: the leave then holds for this run, and is written as soon as the device takes writes.
    bool Leave(std::string_view kind, const Json& action);
    /// Settles a pending action of the signed-in player, as an answer to its id would, by an outcome (done or refused)
    /// learnt otherwise, such as from a record that shows it carried out. One on its way is left to its answer.
    void Settle(std::string_view kind, const Json& action, const PaidResult& result);
    /// The kinds of the actions given up since the last call because the service may have forgotten their ids, one
    /// for each, for the player to be told.
    std::vector<std::string> TakeGivenUp();
    /// Gives an action up for good, such as a score for a competition that has closed, with a log line that says why.
    void Drop(std::string_view kind, const std::function<bool(const Json& action)>& matches, std::string_view why);

    /// Raised when a read of the player state after an unknown or refused outcome has ended. The backend's state is
    /// then taken; what is kept elsewhere, such as the REST user's extra lives, is for those who show it to read again.
    Event<> onPlayerStateRead;
    /// Raised when an action is given up because the service may have forgotten its id, with its kind and action.
    Event<const std::string&, const Json&> onGivenUp;
    /// Raised when an action's outcome is known (done or refused), however it was learnt, after its road's `settled`:
    /// with its kind, its action and the result. A window that told the player "no connection" gives way to it.
    Event<const std::string&, const Json&, const PaidResult&> onSettled;

protected:
    void DoAwake() override;

private:
    /// A pending action, as "pending.json" keeps it.
    struct Entry {
        std::string kind;
        Json action;
        std::string id;
        std::string user;  ///< The player who carried it, by user href.
        /// What the road fixed when it was first carried; an object, or nothing for an action kept by an older version.
        Json fixed;
        /// A try had no answer, so the player state is read once the outcome is known.
        bool wasUnanswered = false;
        /// The player walked away from it: it is sent again only when carried again.
        bool isLeft = false;
        /// When it was first carried, on the wall clock.
        UtcTime carriedAt;
    };

    /// The pending entry of that kind and action of the signed-in player, or null.
    Entry* Find(std::string_view kind, const Json& action);
    Entry* FindId(const std::string& id);
    /// Whether the player walked away from that pending action.
    bool IsLeft(const std::string& id);
    const PaidRoad& RoadOf(const std::string& kind) const;
    /// Tries until an answer comes, while the first try's failure was quick and the player has not walked away.
    Task<PaidResult> Try(Entry entry);
    /// Sends the action's id; past the horizon, looks it up first and sends it only when that finds it not carried out.
    static Task<PaidResult> TryOnce(Entry entry, PaidRoad road);
    /// The action with what was fixed for it, as its road sends it.
    static Json AsSent(const Entry& entry);
    /// Reads the player state again while an action that the player walked away from is unsettled, and resolves the
    /// pending ones.
    void OnReconnected();
    /// One try of a pending action in the background.
    Task<> TryAgain(std::string id);
    /// Whether the service may have forgotten the action's id.
    static bool IsPastHorizon(const Entry& entry);
    /// Whether sending it again could carry it out twice, as no look-up can resolve it and its road cannot repeat it.
    static bool IsForgotten(const Entry& entry, const PaidRoad& road);
    /// Whether it is too old even for a last send (`kLastSendHorizon`).
    static bool IsPastLastSend(const Entry& entry);
    /// Gives up an action whose id may be forgotten and that no look-up can resolve, with a log line, keeps its kind
    /// for the player to be told, and reads the player state, which shows what it came to.
    void GiveUpForgotten(const std::string& id);
    /// `isUnseen` when nobody carrying it awaits the outcome.
    void Conclude(const Entry& entry, const PaidResult& result, bool isUnseen);
    /// The outcome of that action of the signed-in player that was learnt in the background a short while ago, which
    /// is then handed out; none otherwise.
    std::optional<PaidResult> TakeUnseenOutcome(std::string_view kind, const Json& action);
    void ForgetOldUnseenOutcomes();
    void KeepOutcome(const std::string& id, const PaidResult& result);
    /// Reads the player state in the background, once more if it is asked for again meanwhile.
    void ReadPlayerState();
    Task<> ReadPlayerStateNow();
    /// Takes over "pending.json", after removing the drafts of writes that a dying process left.
    void Load();
    /// Answers whether the pending actions are kept on the device. Where they are not, what changed stays in memory
    /// and is written again every few seconds, and before anything more is sent, until the device takes it.
    bool Save();
    void SaveIfUnsaved();
    Task<> RewriteWhileUnsaved();
    /// Marks the actions whose leaves were kept beside "pending.json", when it could not be written, and notes which
    /// have a spare marker.
    void TakeLeftMarkers();
    void RemoveLeftMarkers() const;
    /// Keeps the leave of an action beside "pending.json", which could not be written: by renaming its spare marker,
    /// which needs no new inode, or else by an empty file, which a disk without room still takes.
    bool KeepLeftMarker(const std::string& id);
    /// Gives each pending action a spare marker, made while the folder takes writes, and removes those of the others.
    void KeepSpareMarkers();
    /// Drops from "pending.json" the settled actions whose road has now booked what they came to.
    void DropBooked();

    std::map<std::string, PaidRoad, std::less<>> roads;
    std::filesystem::path file;
    std::vector<Entry> entries;
    /// Ids of the actions on their way.
    std::set<std::string> carrying;
    /// How the latest actions settled, oldest first, for the tries that waited for another. A few are enough: a
    /// waiting try takes its outcome in the frame in which it settles.
    std::vector<std::pair<std::string, PaidResult>> outcomes;
    /// Ids of the actions whose player was told in this run that the outcome is not known.
    std::set<std::string> toldUnknown;
    /// Outcomes of those that were learnt in the background, so that a player who tries again is told that one.
    struct UnseenOutcome {
        Entry entry;
        PaidResult result;
        double seconds = 0;  ///< When it was learnt, on `Service<Clock>()`.
    };
    std::vector<UnseenOutcome> unseenOutcomes;
    /// Kinds of the actions given up, until `TakeGivenUp`.
    std::vector<std::string> givenUp;
    Task<> stateRead;
    bool isStateReadAgain = false;
    /// Leaves are kept beside "pending.json", until it is written again.
    mutable bool hasLeftMarkers = false;
    /// Ids of the actions that have a spare marker beside "pending.json".
    std::set<std::string> spareMarkers;
    /// Settled actions that stay in "pending.json" until their road's booking is on the device (`PaidRoad::isBooked`).
    std::vector<Entry> unbooked;
    /// What the entries hold has changed since "pending.json" could last be written.
    bool isUnsaved = false;
    Task<> rewrite;
};

}  // namespace zelto
