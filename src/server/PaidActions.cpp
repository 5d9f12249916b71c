#include "server/PaidActions.h"

#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/KeptRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/net/HttpRequest.h"
#include "server/ConnectionProxy.h"
#include "server/UserData.h"
#include "server/backend/BackendClient.h"
#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto {
namespace {

/// Tries of one action in a row, while each failed at once: a cut connection or a refused one costs no waiting.
constexpr int kMostTries = 3;
/// The part of the request time-out within which a failure counts as at once.
constexpr double kQuickShare = 0.1;
/// How long an outcome learnt in the background answers the player's next try of the same action, which otherwise
/// would be another action: the player was told that the outcome was not known, and tries again to learn it.
constexpr double kUnseenOutcomeSeconds = 300;
/// The settled outcomes kept for tries that waited for another try of the same action.
constexpr std::size_t kOutcomesKept = 16;
constexpr const char* kLeftMarker = ".left-";
/// Set aside for each pending action while the folder takes writes: its leave renames it to its left marker.
constexpr const char* kSpareMarker = ".spare-";
/// How often a change that the device could not keep is written again, while it cannot.
constexpr double kRewriteSeconds = 2;

double RequestTimeout() {
    return Service<Settings>().Number("requestTimeout", HttpRequest::kDefaultTimeout);
}

/// What keeps a record of "pending.json" from being a pending action; empty when nothing does.
std::string FlawOf(const std::optional<Json>& record) {
    if (!record) return "is cut off or cannot be parsed";
    if (!record->IsObject()) return "is no object";
    for (const char* member : {"id", "kind", "user"}) {
        if (!(*record)[member].IsText()) return fmt::format("has no text \"{}\"", member);
    }
    if (!(*record)["action"].HasValue()) return "has no \"action\"";
    return {};
}

bool IsPlayerSignedIn() {
    return UserData::I().IsLogin() && Service<BackendClient>().IsSignedIn();
}

/// Takes an id off the set of those on their way however the try ends.
class Carrying {
public:
    Carrying(std::set<std::string>& ids, std::string id) : ids(ids), id(std::move(id)) { ids.insert(this->id); }
    Carrying(const Carrying&) = delete;
    Carrying& operator=(const Carrying&) = delete;
    ~Carrying() { ids.erase(id); }

private:
    std::set<std::string>& ids;
    std::string id;
};

std::int64_t UnixSeconds(UtcTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

/// An empty file beside "pending.json" that stands for the action of that id: `kLeftMarker` keeps its leave while the
/// file cannot be written, `kSpareMarker` is set aside for that. Only for ids that make a plain file name.
std::filesystem::path Marker(const std::filesystem::path& file, const char* mark, const std::string& id) {
    const bool isPlain = !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
    return isPlain ? std::filesystem::path(file.string() + mark + id) : std::filesystem::path();
}

/// When a kept action was first carried. One kept by an earlier version, which did not say, counts from now.
UtcTime CarriedAt(const Json& kept) {
    if (!kept["carriedAt"].IsNumber()) return Service<Clock>().Utc();
    return UtcTime(std::chrono::seconds(kept["carriedAt"].AsLong()));
}

}  // namespace

PaidResult AsPaidResult(const GSDataResponse& reply) {
    if (reply.success)
        return {.outcome = PaidOutcome::Done,
                .reply = Json::Parse(reply.json),
                .isEarlier = reply.isRepeat,
                .order = reply.order};
    if (!reply.answered) return {};
    const Json errors = Json::Parse(reply.errorsJson);
    const std::string details = errors["DETAILS"].AsString();
    return {.outcome = PaidOutcome::Refused,
            .reason = details.empty() ? reply.errorsJson : details,
            .isEarlier = reply.isRepeat};
}

PaidResult AsPaidResult(const HTTPReply& reply) {
    if (Succeeded(reply)) {
        const Json record = reply->DataAsJson();
        if (record.IsObject() && !record.IsEmpty())
            return {.outcome = PaidOutcome::Done, .reply = record, .isEarlier = reply->IsRepeat()};
        return {};
    }
    // Only the API's own error refuses: a gateway's page, a proxy's text or an empty body may come after the work.
    const Json error = IsRefused(reply) ? reply->DataAsJson()["error"] : Json(nullptr);
    if (!error.HasValue()) return {};
    return {.outcome = PaidOutcome::Refused,
            .reason = error.IsText() ? error.AsString() : "",
            .isEarlier = reply->IsRepeat()};
}

void PaidActions::DoAwake() {
    if (const auto& folder = Service<Folders>().data; !folder.empty()) file = folder / "pending.json";
    Load();
    ConnectionProxy::I().onConnectionRestore.Subscribe(this, [this] { OnReconnected(); });
    Service<BackendClient>().onSignedIn.Subscribe(this, [this] { ResolvePending(); });
}

void PaidActions::OnReconnected() {
    // What the player walked away from is not sent, but may have landed while the app could not learn it: what the
    // app shows follows what the server holds from now on.
    const bool isAnyLeft = std::ranges::any_of(
        entries, [](const Entry& entry) { return entry.isLeft && entry.user == UserData::I().UserHref(); });
    if (isAnyLeft && IsPlayerSignedIn()) ReadPlayerState();
    ResolvePending();
}

void PaidActions::AddRoad(std::string kind, PaidRoad road) {
    roads.insert_or_assign(std::move(kind), std::move(road));
}

Task<PaidResult> PaidActions::Carry(std::string kind, Json action) {
    const PaidRoad& road = RoadOf(kind);  // Throws for a kind without a road, before anything is kept.
    Entry* kept = Find(kind, action);
    // Within the last send, this press sends its id, as a background try would.
    if (kept && IsForgotten(*kept, road) && IsPastLastSend(*kept) && !carrying.contains(kept->id)) {
        GiveUpForgotten(kept->id);  // This press is another action.
        kept = nullptr;
    }
    const bool wasPending = kept != nullptr;
    if (!kept) {
        if (auto unseen = TakeUnseenOutcome(kind, action)) co_return *unseen;
        entries.push_back({.kind = kind,
                           .action = action.Clone(),
                           .id = NewRequestId(),
                           .user = UserData::I().UserHref(),
                           .fixed = road.fix ? road.fix() : Json(),
                           .carriedAt = Service<Clock>().Utc()});
        if (!Save()) {
            entries.pop_back();
            Log::Warning("[PaidActions]: a {} action is not sent, as the device cannot keep it", kind);
            co_return PaidResult{.outcome = PaidOutcome::NotKept};
        }
        kept = &entries.back();
    } else if (kept->isLeft) {
        kept->isLeft = false;
        Save();
    }
    const std::string id = kept->id;
    if (carrying.contains(id)) {
        co_await Until([this, id] { return !carrying.contains(id); });  // Another try of it is on its way.
        if (!FindId(id)) {
            const auto settled = std::ranges::find(outcomes, id, &std::pair<std::string, PaidResult>::first);
            co_return settled == outcomes.end() ? PaidResult{} : settled->second;
        }
    }
    const Entry entry = *FindId(id);
    PaidResult result;
    {
        const Carrying guard(carrying, id);
        result = co_await Try(entry);
    }
    // A repeat of a try of this press is its own outcome; one of a press before it is that earlier one's.
    result.isEarlier = result.isEarlier && wasPending;
    Conclude(entry, result, false);
    co_return result;
}

Task<PaidResult> PaidActions::Try(Entry entry) {
    SaveIfUnsaved();  // What the device could not keep, such as a leave, is kept before anything more is sent.
    const PaidRoad road = RoadOf(entry.kind);
    const double quickUntil = Service<Clock>().Seconds() + RequestTimeout() * kQuickShare;
    PaidResult result;
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        // Once the player has walked away from it, or another player has signed in, nothing more is sent for it.
        if (attempt > 0 && (IsLeft(entry.id) || entry.user != UserData::I().UserHref())) break;
        result = co_await TryOnce(entry, road);
        if (result.outcome != PaidOutcome::NoAnswer || Service<Clock>().Seconds() > quickUntil) break;
    }
    co_return result;
}

bool PaidActions::IsLeft(const std::string& id) {
    const Entry* kept = FindId(id);
    return kept && kept->isLeft;
}

Task<PaidResult> PaidActions::TryOnce(Entry entry, PaidRoad road) {
    if (road.lookUp && IsPastHorizon(entry)) {
        PaidResult found = co_await road.lookUp(AsSent(entry), entry.id);
        // Not carried out, so sending it cannot carry it out twice; until that is known, nothing is sent.
        if (found.outcome != PaidOutcome::Refused) co_return found;
    }
    co_return co_await road.send(AsSent(entry), entry.id);
}

Json PaidActions::AsSent(const Entry& entry) {
    if (!entry.fixed.IsObject() || !entry.action.IsObject()) return entry.action.Clone();
    Json sent = entry.action.Clone();
    for (const auto& [name, value] : entry.fixed.Members()) sent.Set(name, value);
    return sent;
}

Task<> PaidActions::TryAgain(std::string id) {
    const Entry* kept = FindId(id);
    if (!kept || carrying.contains(id) || !roads.contains(kept->kind)) co_return;
    const Entry entry = *kept;
    const PaidRoad road = RoadOf(entry.kind);
    if (IsForgotten(entry, road) && IsPastLastSend(entry)) co_return GiveUpForgotten(id);
    SaveIfUnsaved();
    PaidResult result;
    {
        const Carrying guard(carrying, id);
        result = co_await TryOnce(entry, road);
    }
    // That was its last send; without an answer while the service could be reached, what it came to stays unknown.
    if (result.outcome == PaidOutcome::NoAnswer && IsForgotten(entry, road) && ConnectionProxy::I().Connected())
        co_return GiveUpForgotten(id);
    Conclude(entry, result, true);
}

bool PaidActions::IsPastHorizon(const Entry& entry) {
    return Service<Clock>().Utc() - entry.carriedAt > kResendHorizon;
}

bool PaidActions::IsPastLastSend(const Entry& entry) {
    return Service<Clock>().Utc() - entry.carriedAt > kLastSendHorizon;
}

bool PaidActions::IsForgotten(const Entry& entry, const PaidRoad& road) {
    return IsPastHorizon(entry) && !road.lookUp && !(road.repeatsSafely && road.repeatsSafely(entry.action));
}

void PaidActions::GiveUpForgotten(const std::string& id) {
    const Entry* kept = FindId(id);
    if (!kept) return;
    const auto age = std::chrono::duration_cast<std::chrono::hours>(Service<Clock>().Utc() - kept->carriedAt);
    Log::Warning(
        "[PaidActions]: a {} action first carried {} hours ago is given up: the service may have forgotten its "
        "id, so that sending it again could carry it out twice",
        kept->kind, age.count());
    toldUnknown.erase(id);
    const Entry given = *kept;
    std::erase_if(entries, [&](const Entry& entry) { return entry.id == id; });
    Save();
    givenUp.push_back(given.kind);
    ReadPlayerState();
    onGivenUp.Raise(given.kind, given.action);
}

std::vector<std::string> PaidActions::TakeGivenUp() {
    return std::exchange(givenUp, {});
}

Task<> PaidActions::ResolvePending() {
    if (!IsPlayerSignedIn()) co_return;
    std::vector<std::string> ids, forgotten;
    for (const Entry& entry : entries) {
        if (entry.user != UserData::I().UserHref() || !roads.contains(entry.kind)) continue;
        // A left one is only sent when it is carried again, which after the horizon would be another action.
        if (!entry.isLeft) {
            ids.push_back(entry.id);
        } else if (IsForgotten(entry, RoadOf(entry.kind))) {
            forgotten.push_back(entry.id);
        }
    }
    for (const std::string& id : forgotten) GiveUpForgotten(id);
    for (const std::string& id : ids) TryAgain(id);
    co_await Until(
        [this, ids] { return std::ranges::none_of(ids, [this](auto& id) { return carrying.contains(id); }); });
}

void PaidActions::Conclude(const Entry& entry, const PaidResult& result, bool isUnseen) {
    Entry* kept = FindId(entry.id);
    if (result.outcome == PaidOutcome::NoAnswer) {
        Log::Info("[PaidActions]: no answer to a {} action; it is kept for another try", entry.kind);
        if (!isUnseen) toldUnknown.insert(entry.id);
        if (kept && !kept->wasUnanswered) {
            kept->wasUnanswered = true;
            Save();
        }
        ReadPlayerState();
        return;
    }
    const bool wasUnanswered = kept ? kept->wasUnanswered : entry.wasUnanswered;
    const Entry concluded = kept ? *kept : entry;
    std::erase_if(entries, [&](const Entry& other) { return other.id == entry.id; });
    KeepOutcome(entry.id, result);
    const PaidRoad& road = RoadOf(entry.kind);
    if (isUnseen && toldUnknown.contains(entry.id) && !road.keepsOutcome) {
        ForgetOldUnseenOutcomes();
        unseenOutcomes.push_back({entry, result, Service<Clock>().Seconds()});
    }
    toldUnknown.erase(entry.id);
    if (!result.IsDone()) Log::Info("[PaidActions]: a {} action was refused: {}", entry.kind, result.reason);
    if (road.settled) road.settled(entry.action, result);
    // Booked first and dropped after, so that a kill between the two writes leaves it pending, not lost.
    if (result.IsDone() && road.isBooked && !road.isBooked()) {
        Log::Warning("[PaidActions]: a {} action stays in {} until what it came to can be kept", entry.kind,
                     file.string());
        unbooked.push_back(concluded);
        if (!rewrite.IsRunning()) rewrite = RewriteWhileUnsaved();
    }
    Save();
    onSettled.Raise(entry.kind, entry.action, result);
    if (wasUnanswered || !result.IsDone()) ReadPlayerState();
}

void PaidActions::KeepOutcome(const std::string& id, const PaidResult& result) {
    std::erase_if(outcomes, [&](const auto& outcome) { return outcome.first == id; });
    if (outcomes.size() >= kOutcomesKept) outcomes.erase(outcomes.begin());
    outcomes.emplace_back(id, result);
}

void PaidActions::ForgetOldUnseenOutcomes() {
    const double now = Service<Clock>().Seconds();
    std::erase_if(unseenOutcomes,
                  [now](const UnseenOutcome& unseen) { return unseen.seconds + kUnseenOutcomeSeconds < now; });
}

std::optional<PaidResult> PaidActions::TakeUnseenOutcome(std::string_view kind, const Json& action) {
    ForgetOldUnseenOutcomes();
    const auto found = std::ranges::find_if(unseenOutcomes, [&](const UnseenOutcome& unseen) {
        return unseen.entry.kind == kind && unseen.entry.user == UserData::I().UserHref() &&
               unseen.entry.action == action;
    });
    if (found == unseenOutcomes.end()) return std::nullopt;
    PaidResult result = found->result;
    result.isEarlier = true;
    unseenOutcomes.erase(found);
    return result;
}

std::vector<Json> PaidActions::Pending(std::string_view kind) const {
    std::vector<Json> actions;
    for (const Entry& entry : entries) {
        if (entry.kind == kind && entry.user == UserData::I().UserHref()) actions.push_back(entry.action.Clone());
    }
    return actions;
}

bool PaidActions::IsPending(std::string_view kind, const std::function<bool(const Json& action)>& matches) const {
    return std::ranges::any_of(Pending(kind), matches);
}

bool PaidActions::Adopt(std::string kind, Json action, std::string requestId, std::string user) {
    if (user.empty() || FindId(requestId)) return true;
    entries.push_back({.kind = std::move(kind),
                       .action = action.Clone(),
                       .id = std::move(requestId),
                       .user = std::move(user),
                       .carriedAt = Service<Clock>().Utc()});
    return Save();  // Unkept, it is still carried in this run.
}

bool PaidActions::Leave(std::string_view kind, const Json& action) {
    Entry* kept = Find(kind, action);
    if (!kept || kept->isLeft) return true;
    kept->isLeft = true;
    // It may have landed since its try gave up: what the app shows follows what the server holds now.
    if (kept->wasUnanswered) ReadPlayerState();
    if (Save() || KeepLeftMarker(kept->id)) return true;
    Log::Warning("[PaidActions]: a {} action is left, but the device cannot keep that: it holds for this run only",
                 kind);
    return false;
}

void PaidActions::Settle(std::string_view kind, const Json& action, const PaidResult& result) {
    const Entry* kept = Find(kind, action);
    if (!kept || carrying.contains(kept->id)) return;
    if (result.outcome != PaidOutcome::Done && result.outcome != PaidOutcome::Refused) return;
    Log::Info("[PaidActions]: a {} action is settled by what the service holds", kind);
    const Entry entry = *kept;
    Conclude(entry, result, true);
}

void PaidActions::Drop(std::string_view kind, const std::function<bool(const Json& action)>& matches,
                       std::string_view why) {
    const auto erased = std::erase_if(entries, [&](const Entry& entry) {
        if (entry.kind != kind || !matches(entry.action)) return false;
        Log::Info("[PaidActions]: a {} action is given up: {}", kind, why);
        toldUnknown.erase(entry.id);
        return true;
    });
    if (erased > 0) Save();
}

PaidActions::Entry* PaidActions::Find(std::string_view kind, const Json& action) {
    const std::string& user = UserData::I().UserHref();
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) {
        return entry.kind == kind && entry.user == user && entry.action == action;
    });
    return found == entries.end() ? nullptr : &*found;
}

PaidActions::Entry* PaidActions::FindId(const std::string& id) {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

const PaidRoad& PaidActions::RoadOf(const std::string& kind) const {
    const auto road = roads.find(kind);
    if (road == roads.end()) throw std::logic_error("No road for paid actions of the kind " + kind);
    return road->second;
}

void PaidActions::ReadPlayerState() {
    if (stateRead.IsRunning()) {
        isStateReadAgain = true;
        return;
    }
    stateRead = ReadPlayerStateNow();
}

Task<> PaidActions::ReadPlayerStateNow() {
    do {
        isStateReadAgain = false;
        co_await GamesparksConfigUpdater::I().RefreshPlayerState();
    } while (isStateReadAgain);
    onPlayerStateRead.Raise();
}

void PaidActions::Load() {
    if (file.empty()) return;
    Files::RemoveDrafts(file.parent_path());
    KeptRecords kept = KeptRecords::Read(file, {.list = "actions", .key = "id", .isKeyLast = true});
    for (std::size_t number = 1; const std::optional<Json>& record : kept.records) {
        if (const std::string flaw = FlawOf(record); !flaw.empty()) {
            Log::Warning("[PaidActions]: record {} of {} {}; it is left out", number, file.string(), flaw);
            if (kept.damage.empty()) kept.damage = "a record that is not a pending action";
        } else if (const Json& action = *record; action["user"].AsString().empty()) {
            // A guest's session ended with the run that made it; no later session can repeat its actions.
            Log::Info("[PaidActions]: a guest's {} action of an earlier run is given up", action["kind"].AsString());
        } else {
            entries.push_back({.kind = action["kind"].AsString(),
                               .action = action["action"],
                               .id = action["id"].AsString(),
                               .user = action["user"].AsString(),
                               .fixed = action["fixed"],
                               .wasUnanswered = action["wasUnanswered"].AsBool(),
                               .isLeft = action["isLeft"].AsBool(),
                               .carriedAt = CarriedAt(action)});
        }
        ++number;
    }
    TakeLeftMarkers();
    if (kept.damage.empty()) return;
    const std::optional<std::filesystem::path> aside = KeptRecords::SetAside(file, kept.damage);
    // Where the actions taken from it cannot be kept, it stays for the next start to take them again.
    std::error_code ignored;
    if (aside && !Save()) {
        std::filesystem::rename(*aside, file, ignored);
        // Back in its place it holds all that was taken from it, which no rewrite may replace by less.
        if (!ignored) isUnsaved = false;
    }
}

void PaidActions::TakeLeftMarkers() {
    std::error_code error;
    const std::string prefix = file.filename().string() + std::string(kLeftMarker);
    const std::string sparePrefix = file.filename().string() + std::string(kSpareMarker);
    for (const auto& each : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = each.path().filename().string();
        if (name.starts_with(sparePrefix)) spareMarkers.insert(name.substr(sparePrefix.size()));
        if (!name.starts_with(prefix)) continue;
        hasLeftMarkers = true;
        if (Entry* entry = FindId(name.substr(prefix.size()))) entry->isLeft = true;
    }
}

bool PaidActions::KeepLeftMarker(const std::string& id) {
    const std::filesystem::path marker = Marker(file, kLeftMarker, id);
    if (marker.empty()) return false;
    std::error_code error;
    bool isKept = std::filesystem::exists(std::filesystem::symlink_status(marker, error));  // By an earlier leave.
    if (!isKept && spareMarkers.contains(id)) {
        isKept = Files::Move(Marker(file, kSpareMarker, id), marker);
        if (isKept) spareMarkers.erase(id);
    }
    isKept = isKept || Files::Keep(marker, "");
    hasLeftMarkers = hasLeftMarkers || isKept;
    return isKept;
}

void PaidActions::KeepSpareMarkers() {
    const auto isPending = [this](const std::string& id) {
        return FindId(id) || std::ranges::any_of(unbooked, [&](const Entry& entry) { return entry.id == id; });
    };
    std::error_code error;
    for (auto spare = spareMarkers.begin(); spare != spareMarkers.end();) {
        if (isPending(*spare)) {
            ++spare;
            continue;
        }
        std::filesystem::remove(Marker(file, kSpareMarker, *spare), error);
        spare = spareMarkers.erase(spare);
    }
    for (const Entry& entry : entries) {
        const std::filesystem::path spare = Marker(file, kSpareMarker, entry.id);
        if (!spare.empty() && !spareMarkers.contains(entry.id) && Files::Keep(spare, "")) spareMarkers.insert(entry.id);
    }
}

void PaidActions::RemoveLeftMarkers() const {
    std::error_code error;
    const std::string prefix = file.filename().string() + std::string(kLeftMarker);
    for (const auto& each : std::filesystem::directory_iterator(file.parent_path(), error)) {
        if (each.path().filename().string().starts_with(prefix)) std::filesystem::remove(each.path(), error);
    }
    hasLeftMarkers = false;
}

bool PaidActions::Save() {
    if (file.empty()) return true;
    std::vector<Json> kept;
    std::vector<const Entry*> all;
    for (const Entry& entry : entries) all.push_back(&entry);
    for (const Entry& entry : unbooked) all.push_back(&entry);
    for (const Entry* each : all) {
        const Entry& entry = *each;
        // The id goes last: a record whose id reached the disk whole holds all the rest.
        kept.push_back(Json::Object({{"kind", entry.kind},
                                     {"user", entry.user},
                                     {"wasUnanswered", entry.wasUnanswered},
                                     {"isLeft", entry.isLeft},
                                     {"carriedAt", UnixSeconds(entry.carriedAt)},
                                     {"fixed", entry.fixed.IsObject() ? entry.fixed : Json::Object()},
                                     {"action", entry.action},
                                     {"id", entry.id}}));
    }
    if (Files::Keep(file, Json::Object({{"actions", Json::ArrayOf(kept)}}).DumpPretty())) {
        if (hasLeftMarkers) RemoveLeftMarkers();  // The file holds their leaves now.
        KeepSpareMarkers();
        if (isUnsaved)
            Log::Info("[PaidActions]: {} holds again what changed while it could not be written", file.string());
        isUnsaved = false;
        return true;
    }
    if (!isUnsaved) {
        Log::Warning(
            "[PaidActions]: cannot write {}; it keeps what it kept before, and what changed is written as soon "
            "as the device takes it",
            file.string());
    }
    isUnsaved = true;
    if (!rewrite.IsRunning()) rewrite = RewriteWhileUnsaved();
    return false;
}

void PaidActions::SaveIfUnsaved() {
    if (isUnsaved) Save();
}

Task<> PaidActions::RewriteWhileUnsaved() {
    while (isUnsaved || !unbooked.empty()) {
        co_await Seconds(kRewriteSeconds);
        DropBooked();
        SaveIfUnsaved();
    }
}

void PaidActions::DropBooked() {
    const auto booked = std::erase_if(unbooked, [this](const Entry& entry) {
        const PaidRoad& road = RoadOf(entry.kind);
        return !road.isBooked || road.isBooked();
    });
    if (booked > 0) isUnsaved = true;
}

}  // namespace zelto
