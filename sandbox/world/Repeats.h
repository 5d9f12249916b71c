#pragma once

#include <functional>

#include "sandbox/core/Refusal.h"
#include "sandbox/world/World.h"

namespace sandbox {

/// Carries out a request that its client may send again, not having heard the answer: once for each `scope` (such as a
/// user) and request id. A repeat gets the first answer back, a refusal too, for as long as the sandbox keeps them.
/// `carryOut` runs in a transaction of its own, and `refused` turns a refusal of it into the answer. `repeated`, when
/// given, brings the first answer up to date for a repeat, so that it shows what has changed since.
Json AnswerOnce(World& world, const std::string& scope, const std::string& requestId,
                const std::function<Json()>& carryOut, const std::function<Json(const Refusal&)>& refused,
                const std::function<Json(Json first)>& repeated = {});

}  // namespace sandbox
