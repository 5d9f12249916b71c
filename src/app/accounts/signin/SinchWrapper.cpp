/*
 * Builds the requests to the phone verification service, and the one to the REST API that turns a
 * verification into a token. The first two return the reply as it comes, while `VerifyCodeAsync`
 * may post twice. `HasStatusText` is the test it uses for that, and callers can judge the final
 * reply by it too.
 */
#include "app/accounts/signin/SinchWrapper.h"

#include <fmt/core.h>

#include "platform/core/Digest.h"
#include "platform/core/Strings.h"
#include "server/rest/ApiConsts.h"
#include "server/rest/BestHTTPAsyncAdapter.h"

namespace zelto {
namespace {

namespace ApiConsts = ZeltoBuilder::ApiConsts;

constexpr double kRetryDelay = 3;

std::string VerificationsUrl() {
    return ApiConsts::VerificationUrl() + "/verification/v1/verifications";
}

// The key and secret are joined as "application\key:secret" and sent in Base64, as HTTP Basic
// authentication asks.
HttpHeaders ServiceHeaders() {
    const std::string credentials =
        fmt::format("application\\{}:{}", ApiConsts::VerificationKey(), ApiConsts::VerificationSecret());
    return {{"Content-Type", "application/json; charset=UTF-8"},
            {"Authorization", "Basic " + Digest::ToBase64(credentials)}};
}

}  // namespace

Task<HTTPReply> SinchWrapper::RequestVerifyCodeAsync(const std::string& phoneNumber) {
    const Json identity = Json::Object({{"type", "number"}, {"endpoint", phoneNumber}});
    const Json body = Json::Object({{"identity", identity}, {"method", "sms"}});
    return BestHTTPAsyncAdapter::Post(VerificationsUrl(), ToBytes(body.Dump()), ServiceHeaders());
}

Task<HTTPReply> SinchWrapper::SendVerifyCodeAsync(const std::string& phoneNumber, const std::string& verifyCode) {
    const Json body = Json::Object({{"method", "sms"}, {"sms", Json::Object({{"code", verifyCode}})}});
    return BestHTTPAsyncAdapter::Put(VerificationsUrl() + "/number/" + phoneNumber, ToBytes(body.Dump()),
                                     ServiceHeaders());
}

// The texts are taken by value because they must outlast the waits. Without an "ok", even when no
// reply came, the same form is posted again after 3 seconds, and that second reply is returned
// whatever it is.
Task<HTTPReply> SinchWrapper::VerifyCodeAsync(std::string phoneNumber, std::string id, std::string referralCode) {
    const std::string url = ApiConsts::ApiUrl() + "meta/login/sms";
    const HttpForm form{{"client", ApiConsts::Client},
                        {"verification_id", id},
                        {"phone_number", phoneNumber},
                        {"referral_code", referralCode}};
    const HTTPReply reply = co_await BestHTTPAsyncAdapter::Post(url, form);
    if (HasStatusText(reply, "ok")) co_return reply;
    co_await RealSeconds(kRetryDelay);
    co_return co_await BestHTTPAsyncAdapter::Post(url, form);
}

bool HasStatusText(const HTTPReply& reply, std::string_view text) {
    return reply && Strings::EqualsIgnoreCase(reply->Message(), text);
}

}  // namespace zelto
