#include "server/ScoreOutbox.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Format.h"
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

constexpr int kMostFirstAttempts = 3;

/// Only answers the tier that a score would reach, so it is not kept.
constexpr const char* kPractice = "practice";

/// An entry's change told as the backend's replies are, so that one judgement serves both. Only the changed record
/// proves that the change was made: any other success, a proxy's page or a cut-off body, leaves the score waiting, and
/// sending the change again is harmless.
GSDataResponse AsResponse(const HTTPReply& reply, const Json& entry) {
    if (Succeeded(reply)) {
        const std::string body = reply->DataAsText();
        const Json record = Json::Parse(body);
        if (record["_id"].AsString() == entry["scoreId"].AsString() &&
            record["value"].AsInt() == entry["value"].AsInt()) {
            return {.success = true, .json = body, .answered = true};
        }
        return {.errorsJson = fmt::format("{} : not the changed record", reply->StatusCode())};
    }
    return {.errorsJson = ErrorText(reply), .answered = IsRefused(reply)};
}

/// Through the request queue, without resend: the outbox does that.
Task<HTTPReply> PatchEntry(const Json& entry) {
    const ZeltoBuilder::ApiDataWexorHeader game("", entry["game"].AsString());
    return ZeltoBuilder::ApiRequest::SendLeaderboardScorePATCH(
               static_cast<float>(entry["value"].AsInt()), entry["user"].AsString(), game, entry["scoreId"].AsString())
        .SendQueuedAsync();
}

bool IsForSignedInPlayer(const Json& entry) {
    const UserData& user = UserData::I();
    if (!user.IsLogin() || entry["user"].AsString() != user.UserHref()) return false;
    return entry["kind"].AsString() == ScoreOutbox::kEntry || Service<BackendClient>().IsSignedIn();
}

}  // namespace

void ScoreOutbox::DoAwake() {
    if (const auto& folder = Service<Folders>().data; !folder.empty()) file = folder / "outbox.json";
    if (!file.empty()) {
        for (const Json& entry : Json::Parse(Files::ReadText(file).value_or(""))["scores"].Items()) {
            if (entry["id"].IsText()) entries.push_back(entry);
        }
    }
    ConnectionProxy::I().onConnectionRestore.Subscribe(this, &ScoreOutbox::Resend);
    Service<BackendClient>().onSignedIn.Subscribe(this, &ScoreOutbox::Resend);
}

Task<GSDataResponse> ScoreOutbox::SendEntryScore(std::string scoreId, std::string gameUrl, float value) {
    Json entry = Json::Object({{"kind", kEntry}, {"scoreId", scoreId}, {"game", gameUrl}, {"value", ToInt(value)}});
    const std::string id = Keep(entry);
    sending.insert(id);
    const GSDataResponse reply = co_await Deliver(entry);
    Judge(id, reply);
    co_return reply;
}

bool ScoreOutbox::HasWaitingScores() const {
    const std::string& user = UserData::I().UserHref();
    return std::ranges::any_of(entries, [&](const Json& entry) { return entry["user"].AsString() == user; });
}

Task<GSDataResponse> ScoreOutbox::SendStageScore(StageScore score) {
    return FirstTry(Json::Object({{"kind", kStage},
                                  {"stageRef", score.stageRef},
                                  {"score", score.score},
                                  {"nbrOfCommon", score.nbrOfCommon},
                                  {"nbrOfRare", score.nbrOfRare},
                                  {"nbrOfEpic", score.nbrOfEpic},
                                  {"nbrOfLegendary", score.nbrOfLegendary},
                                  {"missionVersion", score.missionVersion}}),
                    true);
}

Task<GSDataResponse> ScoreOutbox::SendTournamentScore(TournamentScore score) {
    const Json entry = Json::Object({{"kind", score.isOfficial ? kTournament : kPractice},
                                     {"tournamentRef", score.tournamentRef},
                                     {"score", score.score},
                                     {"missionVersion", score.missionVersion}});
    return FirstTry(entry, score.isOfficial);
}

Task<GSDataResponse> ScoreOutbox::FirstTry(Json entry, bool isKept) {
    // Every attempt carries the same request id, so that the backend takes the score once.
    const std::string id = isKept ? Keep(entry) : NewRequestId();
    entry.Set("id", id);
    if (isKept) sending.insert(id);
    GSDataResponse reply;
    for (int attempt = 0; attempt < kMostFirstAttempts; ++attempt) {
        Log::Info("Sending scores attempt: {}", attempt);
        reply = co_await Deliver(entry);
        if (reply.success) break;
        Log::Info("Sending scores attempt error: {}", reply.errorsJson);
        Service<ServerReports>().scoreSendFailed.Raise(reply.errorsJson);
    }
    if (isKept) Judge(id, reply);
    co_return reply;
}

void ScoreOutbox::Resend() {
    for (const Json& entry : std::vector(entries)) {
        const std::string id = entry["id"].AsString();
        if (!sending.contains(id) && IsForSignedInPlayer(entry)) TryAgain(id);
    }
}

Task<> ScoreOutbox::SendWaitingScores() {
    if (!ConnectionProxy::I().Connected()) co_return;  // The payment is sure to fail, and says so.
    Resend();
    co_await Until([this] { return sending.empty(); });
}

Task<> ScoreOutbox::TryAgain(std::string id) {
    sending.insert(id);
    const Json entry = Find(id);
    const GSDataResponse reply = co_await Deliver(entry);
    if (Judge(id, reply) != Outcome::Taken) co_return;
    const std::string kind = entry["kind"].AsString();
    if (kind == kStage) GamesparksManager::I().TryUpdateUserInfosFromResponse(reply.json);
    onLateDelivery.Raise(kind, reply);
}

Task<GSDataResponse> ScoreOutbox::Deliver(Json entry) {
    const std::string kind = entry["kind"].AsString();
    GamesparksManager& backend = GamesparksManager::I();
    if (kind == kStage) {
        co_return co_await backend.SendScoreM4(entry["missionVersion"].AsInt(), 0, entry["stageRef"].AsString(),
                                               entry["score"].AsInt(), entry["nbrOfCommon"].AsInt(),
                                               entry["nbrOfRare"].AsInt(), entry["nbrOfEpic"].AsInt(),
                                               entry["nbrOfLegendary"].AsInt(), entry["id"].AsString());
    }
    if (kind == kPractice) {
        co_return co_await backend.SendPracticeScore(entry["tournamentRef"].AsString(), entry["score"].AsInt(),
                                                     entry["missionVersion"].AsInt(), entry["id"].AsString());
    }
    if (kind == kTournament) {
        co_return co_await backend.SendTournamentScore(entry["tournamentRef"].AsString(), entry["score"].AsInt(),
                                                       entry["missionVersion"].AsInt(), entry["id"].AsString());
    }
    co_return AsResponse(co_await PatchEntry(entry), entry);
}

ScoreOutbox::Outcome ScoreOutbox::Judge(const std::string& id, const GSDataResponse& reply) {
    sending.erase(id);
    if (!reply.success && !reply.answered) return Outcome::Unsent;
    const Json entry = Find(id);
    Forget(id);
    if (!reply.success) {
        Log::Warning("[ScoreOutbox]: a {} score was refused: {}", entry["kind"].AsString(), reply.errorsJson);
        return Outcome::Refused;
    }
    UserData& user = UserData::I();
    if (entry["kind"].AsString() == kEntry && user.currentScoreId == entry["scoreId"].AsString()) {
        user.currentScoreId.clear();  // The next run may have been entered already.
    }
    Resend();  // The way is open again.
    return Outcome::Taken;
}

std::string ScoreOutbox::Keep(Json& entry) {
    const std::string id = NewRequestId();
    entry.Set("id", id);
    entry.Set("user", UserData::I().UserHref());
    entries.push_back(entry);
    Save();
    return id;
}

void ScoreOutbox::Forget(const std::string& id) {
    std::erase_if(entries, [&](const Json& entry) { return entry["id"].AsString() == id; });
    Save();
}

Json ScoreOutbox::Find(const std::string& id) const {
    const auto found = std::ranges::find_if(entries, [&](const Json& entry) { return entry["id"].AsString() == id; });
    return found == entries.end() ? Json() : *found;
}

void ScoreOutbox::Save() const {
    if (file.empty()) return;
    if (!Files::WriteText(file, Json::Object({{"scores", Json::ArrayOf(entries)}}).DumpPretty())) {
        Log::Warning("[ScoreOutbox]: cannot write {}; the scores are kept until the app ends", file.string());
    }
}

}  // namespace zelto
