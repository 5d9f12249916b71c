#include "app/accounts/ReferralCode.h"

#include "app/lobby/LobbyScreen.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"

namespace zelto::ReferralCode {
namespace {

Task<PaidResult> Send(Json action, std::string requestId) {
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
    if (const Ref<LobbyScreen> lobby = LobbyScreen::Find()) lobby->UpdateExtraLives();
}

}  // namespace

void AddRoad() {
    PaidActions::I().AddRoad(kRoad, {.send = Send, .lookUp = LookUp, .settled = Book});
}

Task<PaidResult> Use(std::string code) {
    return PaidActions::I().Carry(kRoad, ActionOf(code));
}

Json ActionOf(const std::string& code) {
    return Json::Object({{"code", code}});
}

}  // namespace zelto::ReferralCode
