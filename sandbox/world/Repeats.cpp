/*
 * Remembers the reply to a request under its id, so that a repeat gets that reply without being
 * carried out again, until ForgetOldAnswers removes it.
 */
#include "sandbox/world/Repeats.h"

#include "sandbox/core/Crypto.h"

namespace sandbox {
namespace {

constexpr const char* kAnswers = "requests";
constexpr std::chrono::hours kForgetEvery{1};

}  // namespace

Answer AnswerOnce(World& world, const std::string& scope, const std::string& requestId, const Json& request,
                  const std::function<Json()>& carryOut, const std::function<Json(const Refusal&)>& refused,
                  const std::function<Json(Json first)>& repeated) {
    const std::string memoryId = Sha256(scope + '\n' + requestId);
    const std::string asked = Sha256(request.dump());
    if (const auto memory = world.store.Get(kAnswers, memoryId)) {
        // The same id with other contents is an error and not a repeat. A record without "request"
        // counts as equal.
        if (memory->value("request", asked) != asked) throw ReusedId();
        const std::string firstAt = memory->value("created_at", "earlier");
        return {repeated ? repeated(memory->at("reply")) : memory->at("reply"), firstAt};
    }
    Json reply;
    try {
        // A refusal leaves the transaction before it is caught, and its reply is then remembered
        // like a success. Any other exception passes through and leaves nothing remembered, so the
        // request can be tried again.
        world.store.Transaction([&] { reply = carryOut(); });
    } catch (const Refusal& refusal) {
        reply = refused(refusal);
    }
    world.store.Put(kAnswers,
                    {{"_id", memoryId}, {"created_at", world.NowText()}, {"request", asked}, {"reply", reply}});
    return {reply, ""};
}

void ForgetOldAnswers(World& world) {
    static_assert(kForgetEvery < kRequestMemory);
    const Time now = world.Now();
    const Time last = world.answersForgotten;
    // Runs at most once an hour, unless the clock was set back and last lies in the future.
    if (now - last < kForgetEvery && last <= now) return;
    world.store.Remove(kAnswers, Query().Below("created_at", FormatTime(now - kRequestMemory)));
    world.answersForgotten = now;  // Only once removed: a read that comes upon it leaves the removal to a write.
}

}  // namespace sandbox
