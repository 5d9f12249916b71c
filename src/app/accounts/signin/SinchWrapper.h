#pragma once

#include <string>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/scene/Task.h"
#include "server/rest/HTTPAsyncResponse.h"

namespace zelto {

/// The client of the phone-number verification service. It keeps no state, and leaves the replies to its callers.
/// A phone number is "+1" and the national digits.
class SinchWrapper final : public GlobalSingletonBehaviour<SinchWrapper> {
public:
    /// Has the service send a code to the number.
    Task<HTTPReply> RequestVerifyCodeAsync(const std::string& phoneNumber);
    /// Has it check a code, digits as typed: a code may start with 0. The reply holds "errorCode", or "status" and the
    /// verification's "id".
    Task<HTTPReply> SendVerifyCodeAsync(const std::string& phoneNumber, const std::string& verifyCode);
    /// Trades a confirmed verification for a REST token. Unless that is accepted it tries once more, a little later.
    Task<HTTPReply> VerifyCodeAsync(std::string phoneNumber, std::string id, std::string referralCode);
};

/// Whether a response came with that reason phrase, in any case. The SMS sign-in is judged by it, not by its code.
bool HasStatusText(const HTTPReply& reply, std::string_view text);

}  // namespace zelto
