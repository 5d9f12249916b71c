/*
 * Wraps the caller's `send` in a loop that awaits one attempt before it starts the next, so `send`
 * has to be callable again after a failure.
 */
#include "app/competitions/play/ScoreSubmission.h"

#include "app/services/reporting/MixpanelWrapper.h"
#include "platform/core/Log.h"

namespace zelto {

Task<GSDataResponse> SubmitScore(std::function<Task<GSDataResponse>()> send) {
    constexpr int kMostAttempts = 3;
    GSDataResponse reply;
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        Log::Info("Sending scores attempt: {}", attempt);
        reply = co_await send();
        if (reply.success) break;
        Log::Info("Sending scores attempt error: {}", reply.errorsJson);
        MixpanelWrapper::I().SendScoresError(reply.errorsJson);
    }
    // After a third failure this is the last failed reply, so the caller still has to look at
    // `success`.
    co_return reply;
}

}  // namespace zelto
