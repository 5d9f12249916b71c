#pragma once

#include <functional>

#include "server/backend/GamesparksManager.h"

namespace zelto {

/// Sends the score of a stage or a tournament until the backend takes it, three times at most and without a pause, and
/// answers the last reply. Each failure is logged and reported. It goes on even if the play scene ends.
Task<GSDataResponse> SubmitScore(std::function<Task<GSDataResponse>()> send);

}  // namespace zelto
