#include "server/ScoreOutbox.h"

#include <map>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Format.h"
#include "platform/core/KeptRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "server/ConnectionProxy.h"
#include "server/ServerReports.h"
#include "server/UserData.h"
#include "server/backend/BackendClient.h"
#include "server/backend/GamesparksManager.h"
#include "server/rest/ApiRequest.h"
#include "server/rest/HTTPAsyncResponse.h"

namespace zelto {
namespace {

constexpr int kMostPracticeAttempts = 3;

/// The roads of `PaidActions`, by the kinds of score that they carry.
constexpr std::pair<const char*, const char*> kRoads[] = {
    {ScoreOutbox::kEntry, "entryScore"},
    {ScoreOutbox::kStage, "stageScore"},
    {ScoreOutbox::kTournament, "tournamentScore"},
};

std::string RoadOf(std::string_view kind) {
    for (const auto& [scoreKind, road] : kRoads) {
        if (kind == scoreKind) return road;
    }
    return {};
}

/// What sets one run's score apart from another's that looks the same.
std::string RunOf(const Json& score) {
    return score.Has("scoreId") ? score["scoreId"].AsString() : score["run"].AsString();
}

/// An outcome told as the backend's replies are, for the callers that read those.
GSDataResponse AsResponse(const PaidResult& result) {
    switch (result.outcome) {
        case PaidOutcome::Done:
            return {.success = true, .json = result.reply.Dump(), .answered = true, .order = result.order};
        case PaidOutcome::Refused: return {.errorsJson = result.reason, .answered = true};
        case PaidOutcome::NoAnswer: break;
        case PaidOutcome::NotKept: return {.errorsJson = ScoreOutbox::kNotKept};
    }
    return {.errorsJson = "no answer"};
}

/// Only the changed record proves that an entry's change was made: any other success, a proxy's page or a cut-off
/// body, leaves the score waiting, and sending the change again is harmless.
PaidResult AsEntryResult(const HTTPReply& reply, const Json& score) {
    if (!Succeeded(reply)) return AsPaidResult(reply);
    const Json record = reply->DataAsJson();
    if (record["_id"].AsString() != score["scoreId"].AsString() || record["value"].AsInt() != score["value"].AsInt()) {
        Log::Info("[ScoreOutbox]: {} : not the changed record", reply->StatusCode());
        return {};
    }
    return {.outcome = PaidOutcome::Done, .reply = record};
}

/// Through the request queue, without resend: `PaidActions` does that.
Task<PaidResult> PatchEntry(Json score, std::string) {
    const ZeltoBuilder::ApiDataWexorHeader game("", score["game"].AsString());
    const HTTPReply reply =
        co_await ZeltoBuilder::ApiRequest::SendLeaderboardScorePATCH(
            static_cast<float>(score["value"].AsInt()), UserData::I().UserHref(), game, score["scoreId"].AsString())
            .SendQueuedAsync();
    co_return AsEntryResult(reply, score);
}

/// How many times each of the latest scores has been sent in this run of the app, by request id.
struct ScoreAttempts {
    std::map<std::string, int, std::less<>> byId;
};
/// More than are ever on their way at once; the count of a score forgotten starts again, in the log only.
constexpr std::size_t kMostCountedScores = 32;

/// Before each send of a score event.
void LogAttempt(const std::string& requestId) {
    auto& byId = Service<ScoreAttempts>().byId;
    if (byId.size() >= kMostCountedScores && !byId.contains(requestId)) byId.clear();
    Log::Info("Sending scores attempt: {}", byId[requestId]++);
}

/// Each failure is logged and reported.
PaidResult Reported(const GSDataResponse& reply) {
    if (!reply.success) {
        Log::Info("Sending scores attempt error: {}", reply.errorsJson);
        Service<ServerReports>().scoreSendFailed.Raise(reply.errorsJson);
    }
    return AsPaidResult(reply);
}

Task<PaidResult> SendStage(Json score, std::string requestId) {
    LogAttempt(requestId);
    co_return Reported(co_await GamesparksManager::I().SendScoreM4(
        score["missionVersion"].AsInt(), 0, score["stageRef"].AsString(), score["score"].AsInt(),
        score["nbrOfCommon"].AsInt(), score["nbrOfRare"].AsInt(), score["nbrOfEpic"].AsInt(),
        score["nbrOfLegendary"].AsInt(), score["entry"].AsString(), requestId));
}

Task<PaidResult> SendTournament(Json score, std::string requestId) {
    LogAttempt(requestId);
    co_return Reported(co_await GamesparksManager::I().SendTournamentScore(
        score["tournamentRef"].AsString(), score["score"].AsInt(), score["missionVersion"].AsInt(),
        score["entry"].AsString(), requestId));
}

/// How the road sends a score.
auto SendOf(std::string_view road) -> Task<PaidResult> (*)(Json, std::string) {
    if (road == RoadOf(ScoreOutbox::kEntry)) return PatchEntry;
    return road == RoadOf(ScoreOutbox::kStage) ? SendStage : SendTournament;
}

std::string KindOf(std::string_view road) {
    for (const auto& [kind, scoreRoad] : kRoads) {
        if (road == scoreRoad) return kind;
    }
    return {};
}

}  // namespace

void ScoreOutbox::DoAwake() {
    PaidActions& paid = PaidActions::I();
    const auto settled = [this](const char* kind) {
        return [this, kind](const Json& score, const PaidResult& result) { Settled(kind, score, result); };
    };
    // An entry's change is the same however often it is made, and a score that names its entry takes it once.
    const auto always = [](const Json&) { return true; };
    const auto namesItsEntry = [](const Json& score) { return !score["entry"].AsString().empty(); };
    paid.AddRoad(RoadOf(kEntry), {.send = PatchEntry, .settled = settled(kEntry), .repeatsSafely = always});
    paid.AddRoad(RoadOf(kStage), {.send = SendStage, .settled = settled(kStage), .repeatsSafely = namesItsEntry});
    paid.AddRoad(RoadOf(kTournament),
                 {.send = SendTournament, .settled = settled(kTournament), .repeatsSafely = namesItsEntry});
    paid.onGivenUp.Subscribe(this, [this](const std::string& road, const Json&) {
        if (!KindOf(road).empty()) ++givenUp;
    });
    AdoptOutbox();
}

void ScoreOutbox::AdoptOutbox() {
    const auto& folder = Service<Folders>().data;
    if (folder.empty()) return;
    const std::filesystem::path file = folder / "outbox.json";
    KeptRecords kept = KeptRecords::Read(file, {.list = "scores", .key = "id"});
    if (kept.records.empty() && kept.damage.empty()) return;
    bool isTakenOver = true;
    for (std::size_t number = 1; const std::optional<Json>& record : kept.records) {
        const Json score = record ? *record : Json();
        const std::string id = score["id"].AsString(), user = score["user"].AsString();
        const std::string road = RoadOf(score["kind"].AsString());
        // A member of another kind is no score of ours: read as text, it would be sent under a made-up id or user.
        const bool isOfItsKinds = score["id"].IsText() && score["user"].IsText() && score["kind"].IsText();
        if (!score.IsObject() || !isOfItsKinds || id.empty() || road.empty()) {
            Log::Warning("[ScoreOutbox]: record {} of {} is not a score; it is left out", number, file.string());
            if (kept.damage.empty()) kept.damage = "a record that is not a score";
        } else {
            Json action = score.Clone();
            for (const char* member : {"id", "user", "kind"}) action.Remove(member);
            if (!action.Has("scoreId")) action.Set("run", id);
            isTakenOver = PaidActions::I().Adopt(road, action, id, user) && isTakenOver;
        }
        ++number;
    }
    if (!isTakenOver) return;  // It stays for the next start, which takes over what is still missing.
    std::error_code ignored;
    if (!kept.damage.empty()) {
        KeptRecords::SetAside(file, kept.damage);
    } else {
        std::filesystem::remove(file, ignored);
    }
}

Task<GSDataResponse> ScoreOutbox::SendEntryScore(std::string scoreId, std::string gameUrl, float value) {
    return FirstTry(RoadOf(kEntry),
                    Json::Object({{"scoreId", scoreId}, {"game", gameUrl}, {"value", static_cast<int>(value)}}));
}

Task<GSDataResponse> ScoreOutbox::SendStageScore(StageScore score) {
    return FirstTry(RoadOf(kStage), Json::Object({{"stageRef", score.stageRef},
                                                  {"score", score.score},
                                                  {"nbrOfCommon", score.nbrOfCommon},
                                                  {"nbrOfRare", score.nbrOfRare},
                                                  {"nbrOfEpic", score.nbrOfEpic},
                                                  {"nbrOfLegendary", score.nbrOfLegendary},
                                                  {"missionVersion", score.missionVersion},
                                                  {"entry", score.entryId},
                                                  {"run", NewRequestId()}}));
}

Task<GSDataResponse> ScoreOutbox::SendTournamentScore(TournamentScore score) {
    // A practice score only asks for the tier that it would reach, so it is not kept.
    if (score.isOfficial) {
        co_return co_await FirstTry(RoadOf(kTournament), Json::Object({{"tournamentRef", score.tournamentRef},
                                                                       {"score", score.score},
                                                                       {"missionVersion", score.missionVersion},
                                                                       {"entry", score.entryId},
                                                                       {"run", NewRequestId()}}));
    }
    // Every attempt carries the same request id, so that the backend answers it once.
    const std::string id = NewRequestId();
    GSDataResponse reply;
    for (int attempt = 0; attempt < kMostPracticeAttempts && !reply.success; ++attempt) {
        LogAttempt(id);
        reply = co_await GamesparksManager::I().SendPracticeScore(score.tournamentRef, score.score,
                                                                  score.missionVersion, id);
        Reported(reply);
    }
    co_return reply;
}

Task<GSDataResponse> ScoreOutbox::FirstTry(std::string road, Json score) {
    const std::string run = RunOf(score);
    firstTries.insert(run);
    PaidResult result = co_await PaidActions::I().Carry(road, score);
    if (result.outcome == PaidOutcome::NotKept) {
        // The run is over and paid for: the score is sent once all the same, and is lost only without an answer.
        result = co_await SendOf(road)(score, NewRequestId());
        if (result.outcome == PaidOutcome::NoAnswer) {
            result.outcome = PaidOutcome::NotKept;
        } else {
            Settled(KindOf(road), score, result);
        }
    }
    firstTries.erase(run);
    co_return AsResponse(result);
}

void ScoreOutbox::Settled(const std::string& kind, const Json& score, const PaidResult& result) {
    if (result.outcome == PaidOutcome::Refused) {
        Log::Warning("[ScoreOutbox]: a {} score was refused: {}", kind, result.reason);
        refused.push_back(result.reason);
        return;
    }
    if (!result.IsDone()) return;
    UserData& user = UserData::I();
    if (kind == kEntry && user.currentScoreId == score["scoreId"].AsString()) {
        user.currentScoreId.clear();  // The next run may have been entered already.
    }
    if (!firstTries.contains(RunOf(score))) {
        if (kind == kStage) GamesparksManager::I().TryUpdateUserInfosFromResponse(result.reply.Dump(), result.order);
        onLateDelivery.Raise(kind, AsResponse(result));
    }
    Resend();  // The way is open again.
}

void ScoreOutbox::Resend() {
    PaidActions::I().ResolvePending();
}

Task<> ScoreOutbox::SendWaitingScores() {
    if (!ConnectionProxy::I().Connected()) co_return;  // The payment is sure to fail, and says so.
    co_await PaidActions::I().ResolvePending();
}

int ScoreOutbox::TakeGivenUp() {
    return std::exchange(givenUp, 0);
}

std::vector<std::string> ScoreOutbox::TakeRefused() {
    return std::exchange(refused, {});
}

bool ScoreOutbox::IsScoreRoad(std::string_view road) {
    return !KindOf(road).empty();
}

bool ScoreOutbox::HasWaitingScores() const {
    return std::ranges::any_of(kRoads, [](const auto& road) { return !PaidActions::I().Pending(road.second).empty(); });
}

}  // namespace zelto
