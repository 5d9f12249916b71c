#include "app/paid/ReferralCode.h"

#include <map>

#include "app/common/Lobby.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/Strings.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"

namespace zelto::ReferralCode {
namespace {

/// The codes of this run that were sent while the player's record said that no code had been used, each with the
/// reads of the record begun before its latest send: only a later one can show it taken.
struct SentUnused final : Tracked {
    std::map<std::string, int> codes;
};

Task<PaidResult> Send(Json action, std::string requestId) {
    const auto sent = Service<SentUnused>().codes.find(action["code"].AsString());
    if (sent != Service<SentUnused>().codes.end()) sent->second = UserData::I().RecordReadsBegun();
    const HTTPReply reply = co_await ZeltoBuilder::ApiRequest::SetReferralAsync(action["code"].AsString(), requestId);
    if (reply) Log::Info("Referral code reply: {}", reply->DataAsText());
    PaidResult result = AsPaidResult(reply);
    if (result.outcome == PaidOutcome::Refused) result.reason = Strings::ToLower(result.reason);
    co_return result;
}

/// For an id that the service may have forgotten. A player uses one code ever, so a used one is taken for this one:
/// the code was checked when it was sent.
Task<PaidResult> LookUp(Json, std::string) {
    const HTTPReply reply = co_await ZeltoBuilder::ApiRequest::WexorUser(UserData::I().UserHref()).SendAsync();
    const Json record = Succeeded(reply) ? reply->DataAsJson() : Json();
    if (!record["_id"].IsText()) co_return PaidResult{};
    if (!record["referral_used"].AsBool()) co_return PaidResult{.outcome = PaidOutcome::Refused, .reason = "not used"};
    co_return PaidResult{.outcome = PaidOutcome::Done, .reply = Json::Object({{"status", "ok"}})};
}

/// The code has earned a life, which the lobby shows and celebrates.
void Book(const Json&, const PaidResult& result) {
    if (!result.IsDone()) return;
    if (const Ref<Lobby> lobby = Lobby::Find()) lobby->UpdateExtraLives();
}

/// A code whose answer did not come may have been taken all the same, which the next read of the player's record
/// shows, such as the lobby's read of the lives that it gave: that settles the code, so that it is neither offered nor
/// sent again. Only a code sent before any was used can have been the one taken, and only a read that began after it
/// was sent can show it: an earlier one may show a code used before, which refuses this one.
void TakeRecord() {
    if (!UserData::I().CurrentUser().referralUsed) return;
    const Json done = Json::Object({{"status", "ok"}});
    for (const Json& action : PaidActions::I().Pending(kRoad)) {
        const auto sent = Service<SentUnused>().codes.find(action["code"].AsString());
        if (sent != Service<SentUnused>().codes.end() && UserData::I().RecordReadHeld() > sent->second)
            PaidActions::I().Settle(kRoad, action, {.outcome = PaidOutcome::Done, .reply = done});
    }
}

}  // namespace

void AddRoad() {
    PaidActions::I().AddRoad(kRoad, {.send = Send, .lookUp = LookUp, .settled = Book});
    UserData::I().onRecordRead.Resubscribe(&Service<SentUnused>(), TakeRecord);
}

Task<PaidResult> Use(std::string code) {
    if (!UserData::I().CurrentUser().referralUsed) Service<SentUnused>().codes.emplace(code, 0);
    return PaidActions::I().Carry(kRoad, ActionOf(code));
}

Json ActionOf(const std::string& code) {
    return Json::Object({{"code", code}});
}

}  // namespace zelto::ReferralCode
