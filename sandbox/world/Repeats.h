#pragma once

#include <functional>

#include "sandbox/core/Refusal.h"
#include "sandbox/world/World.h"

namespace sandbox {

/// How long the answers to requests with an id are kept for their repeats.
inline constexpr std::chrono::days kRequestMemory{2};

/// A request id that came before with another request. It is answered with 422, on the backend too.
class ReusedId : public Refusal {
public:
    ReusedId() : Refusal("the request id was used for another request", kUnprocessable) {}
};

/// Carries out a request that its client may send again, not having heard the answer: once for each `scope` (such as a
/// user) and request id. A repeat gets the first answer back, a refusal too, for as long as the sandbox keeps them.
/// `request` is what the request asks for: the same id with another one throws `ReusedId`.
/// `carryOut` runs in a transaction of its own, and `refused` turns a refusal of it into the answer. `repeated`, when
/// given, brings the first answer up to date for a repeat, so that it shows what has changed since.
struct Answer {
    Json reply;
    /// For a repeat, when the first answer was given; empty for a first. Clients are told it (`Reply::repeatOf`).
    std::string repeatOf;
};
Answer AnswerOnce(World& world, const std::string& scope, const std::string& requestId, const Json& request,
                  const std::function<Json()>& carryOut, const std::function<Json(const Refusal&)>& refused,
                  const std::function<Json(Json first)>& repeated = {});

/// Forgets the answers older than `kRequestMemory`, at most once an hour.
void ForgetOldAnswers(World& world);

}  // namespace sandbox
