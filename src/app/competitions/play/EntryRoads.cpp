#include "app/competitions/play/EntryRoads.h"

#include <utility>

#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "platform/core/Preferences.h"
#include "platform/core/Services.h"
#include "server/UserData.h"
#include "server/backend/GamesparksManager.h"
#include "server/rest/ApiRequest.h"

namespace zelto::EntryRoads {
namespace {

/// The value of an entry record; leaderboards pass over it.
constexpr float kNoScoreYet = -1;
constexpr const char* kUnusedKey = "unusedEntries";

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

/// Only the posted record proves a post: any other success, such as a proxy's page, proves nothing.
PaidResult Judge(const HTTPReply& reply) {
    PaidResult result = AsPaidResult(reply);
    if (result.IsDone() && result.reply["_id"].AsString().empty()) return {};
    return result;
}

/// A stage entry also says in its data whether it was made; the backend gives no reason when it was not.
PaidResult JudgeStage(const GSDataResponse& reply) {
    PaidResult result = AsPaidResult(reply);
    if (result.IsDone() && !result.reply["success"].AsBool()) return {.outcome = PaidOutcome::Refused};
    return result;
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

Task<PaidResult> PostEntry(Json action, std::string requestId) {
    const UserData& user = UserData::I();
    co_return JudgePost(co_await ZeltoBuilder::ApiRequest::SendLeaderboardScore(kNoScoreYet, user.UserHref(),
                                                                                GameOf(action), false, requestId)
                            .SendAsync());
}

/// Whether the final score of the entry record `scoreId` waits to be sent.
bool FinalScoreWaits(const std::string& scoreId) {
    return PaidActions::I().IsPending(kEntryScore, [&](const Json& score) { return score["scoreId"] == scoreId; });
}

/// The player's newest entry of the game still without a score is the one the post made. Without one, or when it is
/// an earlier run's whose final score waits (the post's would be newer), the post was not carried out.
Task<PaidResult> FindEntry(Json action, std::string) {
    const HTTPReply held =
        co_await ZeltoBuilder::ApiRequest::GetUserOpenEntry(GameOf(action), UserData::I().UserHref()).SendAsync();
    if (!IsCollection(held)) co_return PaidResult{};
    const Json found = held->DataAsJson()["objects"][0];
    const std::string id = found["_id"].AsString();
    if (id.empty() || FinalScoreWaits(id)) co_return PaidResult{.outcome = PaidOutcome::Refused};
    co_return PaidResult{.outcome = PaidOutcome::Done, .reply = found};
}

Task<PaidResult> PostPracticeScore(Json action, std::string requestId) {
    co_return JudgePost(
        co_await ZeltoBuilder::ApiRequest::SendLeaderboardScore(
            static_cast<float>(action["score"].AsInt()), UserData::I().UserHref(), GameOf(action), true, requestId)
            .SendQueuedAsync());
}

/// The backend knows an entry by the request that paid for it, which is how the run's score names it.
PaidResult NamedByRequest(PaidResult result, const std::string& requestId) {
    if (result.IsDone()) result.reply.Set(kEntryRequestId, requestId);
    return result;
}

Task<PaidResult> PlayTournament(Json action, std::string requestId) {
    co_return NamedByRequest(
        AsPaidResult(co_await GamesparksManager::I().PlayTournament(
            action["tournament"].AsString(), ZeltoABTweekUtils::GetMissionsVersionTweek(), requestId)),
        requestId);
}

Task<PaidResult> PlayStage(Json action, std::string requestId) {
    co_return NamedByRequest(JudgeStage(co_await GamesparksManager::I().PlayArcadeGameM4(
                                 ZeltoABTweekUtils::GetStagesVersionTweek(), action["stage"].AsString(),
                                 action["betTier"].AsInt(), requestId)),
                             requestId);
}

// What is booked

Json UnusedEntries() {
    return Json::Parse(Service<Preferences>().GetString(kUnusedKey, "[]"));
}

void SaveUnused(const std::vector<Json>& entries) {
    Service<Preferences>().SetString(kUnusedKey, Json::ArrayOf(entries).Dump());
}

bool IsOf(const Json& unused, const std::string& kind, const Json& action) {
    return unused["user"].AsString() == UserData::I().UserHref() && unused["kind"].AsString() == kind &&
           unused["action"].Dump() == action.Dump();
}

/// Settles an entry: until a run takes it, the server holds it for the player.
void KeepUnused(const std::string& kind, const Json& action, const PaidResult& result) {
    if (!result.IsDone()) return;
    std::vector<Json> entries = UnusedEntries().Items();
    std::erase_if(entries, [&](const Json& unused) { return IsOf(unused, kind, action); });
    entries.push_back(Json::Object(
        {{"user", UserData::I().UserHref()}, {"kind", kind}, {"action", action}, {"entry", result.reply}}));
    SaveUnused(entries);
}

}  // namespace

void Add() {
    PaidActions& actions = PaidActions::I();
    actions.AddRoad(
        kCompetitionEntry,
        {.send = PostEntry, .lookUp = FindEntry, .settled = [](const Json& action, const PaidResult& result) {
             KeepUnused(kCompetitionEntry, action, result);
             ReloadLives();
         }});
    actions.AddRoad(kTournamentEntry,
                    {.send = PlayTournament, .settled = [](const Json& action, const PaidResult& result) {
                         KeepUnused(kTournamentEntry, action, result);
                     }});
    actions.AddRoad(kStageEntry, {.send = PlayStage, .settled = [](const Json& action, const PaidResult& result) {
                                      KeepUnused(kStageEntry, action, result);
                                  }});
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

std::optional<Json> TakeUnused(const std::string& kind, const Json& action) {
    std::vector<Json> entries = UnusedEntries().Items();
    const auto found = std::ranges::find_if(entries, [&](const Json& unused) { return IsOf(unused, kind, action); });
    if (found == entries.end()) return std::nullopt;
    Json entry = (*found)["entry"];
    entries.erase(found);
    SaveUnused(entries);
    return entry;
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
