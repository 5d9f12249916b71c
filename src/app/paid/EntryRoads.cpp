#include "app/paid/EntryRoads.h"

#include <map>
#include <utility>

#include "app/common/Lobby.h"
#include "app/common/PlayScene.h"
#include "app/common/TransitionManager.h"
#include "app/common/catalogue/CompetitonWexors.h"
#include "app/common/tiles/NameTags.h"
#include "app/paid/KeptEntries.h"
#include "app/paid/PaidNotices.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "foundation/Localization.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/scene/Scene.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto::EntryRoads {
namespace {

/// The value of an entry record; leaderboards pass over it.
constexpr float kNoScoreYet = -1;
/// How long the request id of an entry that a run has taken is kept: a repeat of one answers with the entry as it was
/// made, which no run may take again. Longer than the service remembers a request id, after which no repeat can answer
/// with the entry.
constexpr std::int64_t kSpentKeptSeconds = 3 * 24 * 3600;
/// The member of an action that holds the A/B value fixed with it.
constexpr const char* kVersion = "version";

/// The kinds of the waiting scores, as the score outbox carries them.
constexpr const char* kEntryScore = "entryScore";

/// The kind of score that a run of each kind of entry makes, and the member of each that names the competition, the
/// tournament or the stage.
struct ScoreOfEntry {
    const char* entry;
    const char* entryMember;
    const char* score;
    const char* scoreMember;
};
constexpr ScoreOfEntry kScoresOfEntries[] = {
    {kCompetitionEntry, "game", kEntryScore, "game"},
    {kTournamentEntry, "tournament", "tournamentScore", "tournamentRef"},
    {kStageEntry, "stage", "stageScore", "stageRef"},
};

// What proves it

/// The backend knows an entry by the request that paid for it, which is how the run's score names it, and the app
/// by that too, once a run has used it.
PaidResult NamedByRequest(PaidResult result, const std::string& requestId) {
    if (result.IsDone()) result.reply.Set(kEntryRequestId, requestId);
    return result;
}

/// Only the posted record proves a post: any other success, such as a proxy's page, proves nothing.
PaidResult Judge(const HTTPReply& reply) {
    PaidResult result = AsPaidResult(reply);
    if (result.IsDone() && result.reply["_id"].AsString().empty()) return {};
    return result;
}

/// A stage entry also says in its data whether it was made. The backend gives no reason when it was not, but the
/// player state of its reply shows a refusal for want of the currency, which is told as the other entries' are.
PaidResult JudgeStage(const GSDataResponse& reply, const Json& action) {
    PaidResult result = AsPaidResult(reply);
    if (!result.IsDone() || result.reply["success"].AsBool()) return result;
    const Json cost = StageCost(action["stage"].AsString(), action["betTier"].AsInt());
    const std::string currency = cost["currency"].AsString();
    const Json held = result.reply["userInfos"]["currencyInfos"][currency];
    const bool isShort = !currency.empty() && held.IsNumber() && held.AsInt() < cost["amount"].AsInt();
    return {.outcome = PaidOutcome::Refused, .reason = isShort ? "not enough " + currency : ""};
}

ZeltoBuilder::ApiDataWexorHeader GameOf(const Json& action) {
    return {"", action["game"].AsString()};
}

// How each is sent

/// Lives are counted by the REST service: whatever came of a post, the count shown follows its record.
void ReloadLives() {
    UserData::I().LoadExtraLives();
}

/// Without an answer the post may have taken lives all the same.
PaidResult JudgePost(const HTTPReply& reply) {
    PaidResult result = Judge(reply);
    if (result.outcome != PaidOutcome::Done) ReloadLives();
    return result;
}

/// The service answers a repeat of the id with the record that the first post made, as it is now: only that proves
/// the entry. Any other open entry of the game may be another run's.
Task<PaidResult> PostEntry(Json action, std::string requestId) {
    const UserData& user = UserData::I();
    co_return NamedByRequest(JudgePost(co_await ZeltoBuilder::ApiRequest::SendLeaderboardScore(
                                           kNoScoreYet, user.UserHref(), GameOf(action), false, requestId)
                                           .SendAsync()),
                             requestId);
}

Task<PaidResult> PostPracticeScore(Json action, std::string requestId) {
    co_return JudgePost(
        co_await ZeltoBuilder::ApiRequest::SendLeaderboardScore(
            static_cast<float>(action["score"].AsInt()), UserData::I().UserHref(), GameOf(action), true, requestId)
            .SendQueuedAsync());
}

/// The A/B value that an action was first sent with; one kept by an older version takes today's.
int VersionOf(const Json& action, int (*today)()) {
    return action[kVersion].IsNumber() ? action[kVersion].AsInt() : today();
}

Json FixMissionsVersion() {
    return Json::Object({{kVersion, ZeltoABTweekUtils::GetMissionsVersionTweek()}});
}

Json FixStagesVersion() {
    return Json::Object({{kVersion, ZeltoABTweekUtils::GetStagesVersionTweek()}});
}

Task<PaidResult> PlayTournament(Json action, std::string requestId) {
    co_return NamedByRequest(
        AsPaidResult(co_await GamesparksManager::I().PlayTournament(
            action["tournament"].AsString(), VersionOf(action, ZeltoABTweekUtils::GetMissionsVersionTweek), requestId)),
        requestId);
}

Task<PaidResult> PlayStage(Json action, std::string requestId) {
    co_return NamedByRequest(JudgeStage(co_await GamesparksManager::I().PlayArcadeGameM4(
                                            VersionOf(action, ZeltoABTweekUtils::GetStagesVersionTweek),
                                            action["stage"].AsString(), action["betTier"].AsInt(), requestId),
                                        action),
                             requestId);
}

// What is booked

/// What the player holds of each currency, as last read: the extra lives from the player's record, which the REST
/// service counts, and the others from the player state.
Json Held() {
    const Json state = GamesparksConfigUpdater::I().UserInfos()["currencyInfos"];
    Json held = state.IsObject() ? state.Clone() : Json::Object();
    held.Set(GamesparksCurrencyHelper::kExtraLifeCode, UserData::I().CurrentUser().extraLives);
    return held;
}

/// Those who show what the kept entries pay for.
struct KeptFollowers {
    Event<> changed;
};

const std::vector<Json>& UnusedEntries() {
    return Service<KeptEntries>().Unused();
}

void RaiseKeptChanged() {
    if (const auto* followers = FindService<KeptFollowers>()) followers->changed.Raise();
}

void SaveUnused(std::vector<Json> entries) {
    KeptEntries& kept = Service<KeptEntries>();
    kept.Set(std::move(entries), kept.Spent());
    RaiseKeptChanged();
}

bool IsOf(const Json& unused, const std::string& kind, const Json& action) {
    return unused["user"].AsString() == UserData::I().UserHref() && unused["kind"].AsString() == kind &&
           unused["action"].Dump() == action.Dump();
}

/// The game of the competition, from the play scene or the catalogue; null when neither holds it.
const ZeltoBuilder::ApiDataWexor* CompetitionOf(const Json& action) {
    const std::string url = action["game"].AsString();
    const PlayScene* scene = PlayScene::IfLoaded();
    if (scene && scene->CurrentWexor() && scene->CurrentWexor()->header.url == url) return &*scene->CurrentWexor();
    for (const auto tab : {CompetitonWexors::TabType::Feed, CompetitonWexors::TabType::Store}) {
        for (const auto& game : CompetitonWexors::I().GetWexors(tab)) {
            if (game && game->header.url == url) return &*game;
        }
    }
    return nullptr;
}

/// When the competition ends, in Unix seconds; 0 when that is not known here.
std::int64_t CompetitionEnd(const Json& action) {
    const ZeltoBuilder::ApiDataWexor* game = CompetitionOf(action);
    if (!game || game->header.competitionEndOn == DateTime::Min()) return 0;
    return game->header.competitionEndOn.UnixSeconds();
}

/// The id by which the app knows an entry once a run has used it.
std::string SpentIdOf(const Json& entry) {
    return entry[kEntryRequestId].AsString();
}

/// The spent marks with that of the entry, less those that no repeat can answer with any more.
std::map<std::string, std::int64_t> SpentWith(const Json& entry) {
    const std::int64_t now = DateTime::UtcNow().UnixSeconds();
    std::map<std::string, std::int64_t> spent = Service<KeptEntries>().Spent();
    std::erase_if(spent, [&](const auto& each) { return each.second + kSpentKeptSeconds <= now; });
    if (const std::string id = SpentIdOf(entry); !id.empty()) spent[id] = now;
    return spent;
}

/// The actions whose outcome a press waits for, once for each press; and what the entries learnt while the player was
/// in neither the lobby nor a run are to, which the lobby tells.
struct AwaitedEntries {
    std::vector<std::pair<std::string, Json>> actions;
    /// The currencies that the player held at the first press of each action, by `PressedKey`.
    std::map<std::string, Json, std::less<>> heldAtPress;
    /// Named when told, once the documents that name them are read.
    std::vector<std::pair<std::string, Json>> learntLate;
};

std::string PressedKey(const std::string& kind, const Json& action) {
    return UserData::I().UserHref() + " " + kind + " " + action.Dump();
}

bool IsUnsettled(const std::string& kind, const Json& action) {
    return PaidActions::I().IsPending(kind, [&](const Json& pending) { return pending == action; });
}

bool IsAwaited(const std::string& kind, const Json& action) {
    const auto* awaited = FindService<AwaitedEntries>();
    return awaited && std::ranges::any_of(awaited->actions, [&](const auto& each) {
               return each.first == kind && each.second == action;
           });
}

/// What the entry is to, in the player's words: "Sky Cup", "Cloud Hopper"; empty for a stage that the documents in hand
/// do not name, whose ref would mean nothing to the player.
std::string NameOf(const std::string& kind, const Json& action) {
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    if (kind == kTournamentEntry) {
        const Json running = config.Document(GamesparksConfigUpdater::Kind::TournamentsAndBanners)["activeTournaments"];
        for (const Json& tournament : running.Items()) {
            if (tournament["tournamentRef"] == action["tournament"]) return tournament["title"].AsString();
        }
        return action["tournament"].AsString();
    }
    if (kind == kStageEntry) {
        const auto stage = config.GetStageWithStageRef(action["stage"].AsString());
        const std::string key = stage ? (*stage)["stageNameStringID"].AsString() : "";
        const std::string name = key.empty() ? "" : Localization::GetString(key);
        return name == key ? "" : name;  // A key that the table lacks names nothing.
    }
    const ZeltoBuilder::ApiDataWexor* game = CompetitionOf(action);
    return game ? NameTags::DisplayName(game->header.name) : action["game"].AsString();
}

/// An entry learnt when no press waited for it: the player is told what was paid, and for what. When "no connection"
/// is still said, that gives way to the same news.
void TellKeptLate(const std::string& kind, const Json& action) {
    if (IsAwaited(kind, action) || PaidNotices::IsTellingUnknown()) return;
    // In a run, or in a lobby that is ready; otherwise the lobby tells it once it is.
    const Ref<Lobby> lobby = Lobby::Find();
    const bool isLobbyReady = lobby && lobby->IsActiveAndEnabled() && !lobby->IsLoading();
    const bool canTell = (Scene::CurrentName() == TransitionManager::kPlaySceneName || isLobbyReady) &&
                         QXL_WindowManager::Inited() && QXL_WindowManager::I().GetWindow(WindowNames::kMessagePanel);
    if (!canTell) {
        Service<AwaitedEntries>().learntLate.emplace_back(kind, action.Clone());
        return;
    }
    MessagePanel::ShowNews("lbl_entry_made", EntryMadeText(kind, action));
}

/// The text of `key` with what the entry is to, or that of `unnamedKey` for a stage that the documents do not name.
std::string Named(const std::string& kind, const Json& action, const char* key, const char* unnamedKey) {
    const std::string name = NameOf(kind, action);
    if (name.empty()) return Localization::GetString(unnamedKey);
    return Format(Localization::GetString(key), name);
}

/// What a run needs of an entry: the record that its score replaces, for a competition, and the request that paid.
Json WhatNamesIt(const Json& entry) {
    Json named = Json::Object({{kEntryRequestId, entry[kEntryRequestId]}});
    if (entry["_id"].IsText()) named.Set("_id", entry["_id"]);
    return named;
}

/// Settles an entry: until a run takes it, the server holds it for the player.
void KeepUnused(const std::string& kind, const Json& action, const PaidResult& result) {
    if (!result.IsDone()) return;
    if (IsSpent(kind, result.reply)) {
        Log::Info("[EntryRoads]: a {} that a run has used is not kept again", kind);
        return;
    }
    std::vector<Json> entries = UnusedEntries();
    // A repeat of its id after a start that came before the action left the pending ones: it is kept already.
    if (std::ranges::any_of(entries, [&](const Json& unused) {
            return IsOf(unused, kind, action) && !SpentIdOf(result.reply).empty() &&
                   SpentIdOf(unused["entry"]) == SpentIdOf(result.reply);
        }))
        return;
    std::erase_if(entries, [&](const Json& unused) { return IsOf(unused, kind, action); });
    Json kept = Json::Object(
        {{"user", UserData::I().UserHref()}, {"kind", kind}, {"action", action}, {"entry", WhatNamesIt(result.reply)}});
    if (kind == kCompetitionEntry) kept.Set("closesAt", CompetitionEnd(action));
    Log::Info("[EntryRoads]: a {} for {} is kept for the next run", kind, action.Dump());
    entries.push_back(kept);
    SaveUnused(entries);
    TellKeptLate(kind, action);  // Once kept, so that the news can say whether it is free.
}

/// Whether no run can use the kept entry any more, as far as the documents and lists in hand tell.
bool HasClosed(const Json& unused) {
    const std::string kind = unused["kind"].AsString();
    const Json action = unused["action"];
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    if (kind == kTournamentEntry) {
        const Json running = config.Document(GamesparksConfigUpdater::Kind::TournamentsAndBanners)["activeTournaments"];
        if (!running.IsArray()) return false;  // Not read yet.
        const auto& items = running.Items();
        const auto found = std::ranges::find_if(
            items, [&](const Json& each) { return each["tournamentRef"] == action["tournament"]; });
        return found == items.end() || (*found)["endTime"].AsLong() <= DateTime::UtcNow().UnixSeconds();
    }
    if (kind == kStageEntry) {
        return !config.MissionStageConfigJson().empty() && !config.GetStageWithStageRef(action["stage"].AsString());
    }
    if (kind == kCompetitionEntry) {
        const std::int64_t closesAt = unused["closesAt"].AsLong();
        if (closesAt > 0) return closesAt <= DateTime::UtcNow().UnixSeconds();
        if (const ZeltoBuilder::ApiDataWexor* game = CompetitionOf(action)) return game->header.HasEnded();
        // Learnt where its end was not known: a feed that has been read and no longer lists it has closed.
        return !CompetitonWexors::I().GetWexors(CompetitonWexors::TabType::Feed).empty();
    }
    return false;
}

/// Whether the kept entries are on the device: until they are, their action stays pending.
bool IsBooked() {
    return Service<KeptEntries>().WriteAgain();
}

}  // namespace

Json StageCost(const std::string& stageRef, int betTier) {
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    const Json tiers = config.Document(GamesparksConfigUpdater::Kind::BetScaling)["betTiers"];
    const Json tierCost = tiers[static_cast<std::size_t>(std::max(betTier - 1, 0))]["costType"];
    if (tierCost.IsObject()) return tierCost;
    const auto stage = config.GetStageWithStageRef(stageRef);
    return stage ? (*stage)["costType"] : Json();
}

void Add() {
    Service<KeptEntries>();  // Read with the other kept files, so that damage to it is told with theirs.
    PaidActions& actions = PaidActions::I();
    actions.AddRoad(kCompetitionEntry, {.send = PostEntry,
                                        .settled =
                                            [](const Json& action, const PaidResult& result) {
                                                KeepUnused(kCompetitionEntry, action, result);
                                                ReloadLives();
                                            },
                                        .keepsOutcome = true,
                                        .isBooked = IsBooked});
    actions.AddRoad(
        kTournamentEntry,
        {.send = PlayTournament,
         .settled = [](const Json& action, const PaidResult& result) { KeepUnused(kTournamentEntry, action, result); },
         .keepsOutcome = true,
         .isBooked = IsBooked,
         .fix = FixMissionsVersion});
    actions.AddRoad(kStageEntry, {.send = PlayStage,
                                  .settled = [](const Json& action,
                                                const PaidResult& result) { KeepUnused(kStageEntry, action, result); },
                                  .keepsOutcome = true,
                                  .isBooked = IsBooked,
                                  .fix = FixStagesVersion});
    actions.AddRoad(kPracticeSubmission,
                    {.send = PostPracticeScore, .settled = [](const Json&, const PaidResult&) { ReloadLives(); }});
}

Json CompetitionEntry(const std::string& gameUrl) {
    return Json::Object({{"game", gameUrl}});
}

Json TournamentEntry(const std::string& tournamentRef) {
    return Json::Object({{"tournament", tournamentRef}});
}

Json StageEntry(const std::string& stageRef, int betTier) {
    return Json::Object({{"stage", stageRef}, {"betTier", betTier}});
}

Json PracticeSubmission(const std::string& gameUrl, int score) {
    return Json::Object({{"game", gameUrl}, {"score", score}});
}

std::optional<Json> KeptFor(const std::string& kind, const Json& action) {
    Service<KeptEntries>().WriteAgain();
    for (const Json& unused : UnusedEntries()) {
        if (IsOf(unused, kind, action)) return unused["entry"].Clone();
    }
    return std::nullopt;
}

bool Spend(const std::string& kind, const Json& action, const Json& entry) {
    std::vector<Json> entries = UnusedEntries();
    std::erase_if(entries, [&](const Json& unused) {
        return IsOf(unused, kind, action) && SpentIdOf(unused["entry"]) == SpentIdOf(entry);
    });
    if (!Service<KeptEntries>().SetIfKept(std::move(entries), SpentWith(entry))) {
        Log::Warning("[EntryRoads]: a run of a {} cannot start: that its entry is used cannot be kept", kind);
        return false;
    }
    RaiseKeptChanged();
    return true;
}

bool TellLearntLate() {
    Service<KeptEntries>().WriteAgain();  // What a full disk kept from being written, now that the lobby opens.
    auto& learnt = Service<AwaitedEntries>().learntLate;
    if (learnt.empty()) return false;
    MessagePanel::ShowNews("lbl_entry_made", EntryMadeText(learnt.front().first, learnt.front().second));
    learnt.erase(learnt.begin());
    return true;
}

void Await(const std::string& kind, const Json& action) {
    AwaitedEntries& awaited = Service<AwaitedEntries>();
    awaited.actions.emplace_back(kind, action.Clone());
    // A press of an action that is still unsettled takes up the first, which may have paid already.
    if (IsUnsettled(kind, action) && awaited.heldAtPress.contains(PressedKey(kind, action))) return;
    awaited.heldAtPress.insert_or_assign(PressedKey(kind, action), Held());
}

void StopAwaiting(const std::string& kind, const Json& action) {
    auto* awaited = FindService<AwaitedEntries>();
    if (!awaited) return;
    const auto found = std::ranges::find_if(
        awaited->actions, [&](const auto& each) { return each.first == kind && each.second == action; });
    if (found != awaited->actions.end()) awaited->actions.erase(found);
}

std::string EntryMadeText(const std::string& kind, const Json& action) {
    return Named(kind, action, IsFree(kind, action) ? "dsc_entry_made_free" : "dsc_entry_made", "dsc_entry_made_stage");
}

bool IsFree(const std::string& kind, const Json& action) {
    if (kind != kCompetitionEntry) return false;
    const std::string game = action["game"].AsString();
    if (!UserData::I().HasUserScores(game)) return true;
    // The scores read at the start count a kept entry as a run: it is free if it is the only one.
    const std::optional<Json> kept = KeptFor(kind, action);
    const std::string keptId = kept ? (*kept)["_id"].AsString() : "";
    if (keptId.empty()) return false;
    bool isListed = false;
    for (const Json& score : Json::Parse(UserData::I().gameHistoryJson)["objects"].Items()) {
        if (score["is_from_practice"].AsBool() || score["wexor"]["href"].AsString() != game) continue;
        if (score["_id"].AsString() != keptId) return false;
        isListed = true;
    }
    return isListed;
}

std::string EntryUnknownTitle(const std::string& kind, const Json& action) {
    return Named(kind, action, "lbl_unknown_entry", "lbl_unknown_entry_stage");
}

bool HasUnused(const std::string& kind, const Json& action) {
    return std::ranges::any_of(UnusedEntries(), [&](const Json& unused) { return IsOf(unused, kind, action); });
}

bool MayHaveBeenPaid(const std::string& kind, const Json& action, const Json& prices) {
    const auto* awaited = FindService<AwaitedEntries>();
    if (!awaited || !IsUnsettled(kind, action)) return false;
    const auto pressed = awaited->heldAtPress.find(PressedKey(kind, action));
    if (pressed == awaited->heldAtPress.end()) return false;
    const Json held = Held();
    return std::ranges::any_of(prices.Items(), [&](const Json& price) {
        const std::string currency = price["currency"].AsString();
        const int amount = price["amount"].AsInt();
        return amount > 0 && pressed->second.Has(currency) && held.Has(currency) &&
               held[currency].AsInt() <= pressed->second[currency].AsInt() - amount;
    });
}

void FollowKept(const Tracked* owner, std::function<void()> changed) {
    Event<>& event = Service<KeptFollowers>().changed;
    event.Unsubscribe(owner);
    event.Subscribe(owner, std::move(changed));
}

void StopFollowingKept(const Tracked* owner) {
    if (auto* followers = FindService<KeptFollowers>()) followers->changed.Unsubscribe(owner);
}

bool IsSpent(const std::string& kind, const Json& entry) {
    // The service answers a repeat with the record as it is now: one with its score has been played.
    if (kind == kCompetitionEntry && entry["value"].IsNumber() && entry["value"].AsInt() != kNoScoreYet) return true;
    const std::string id = SpentIdOf(entry);
    return !id.empty() && Service<KeptEntries>().Spent().contains(id);
}

int DropClosed() {
    std::vector<Json> entries = UnusedEntries();
    const auto dropped = std::erase_if(entries, [](const Json& unused) {
        if (unused["user"].AsString() != UserData::I().UserHref() || !HasClosed(unused)) return false;
        Log::Info("[EntryRoads]: a kept {} for {} is dropped: it closed before a run used it",
                  unused["kind"].AsString(), unused["action"].Dump());
        return true;
    });
    if (dropped > 0) SaveUnused(entries);
    return static_cast<int>(dropped);
}

bool ScoreWaitsFor(const std::string& kind, const Json& action) {
    for (const ScoreOfEntry& of : kScoresOfEntries) {
        if (kind != of.entry) continue;
        const Json paidFor = action[of.entryMember];
        return PaidActions::I().IsPending(of.score,
                                          [&](const Json& score) { return score[of.scoreMember] == paidFor; });
    }
    return false;
}

}  // namespace zelto::EntryRoads
