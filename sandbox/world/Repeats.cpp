#include "sandbox/world/Repeats.h"

#include "sandbox/core/Crypto.h"

namespace sandbox {

Json AnswerOnce(World& world, const std::string& scope, const std::string& requestId,
                const std::function<Json()>& carryOut, const std::function<Json(const Refusal&)>& refused,
                const std::function<Json(Json first)>& repeated) {
    const std::string memoryId = Sha256(scope + '\n' + requestId);
    if (const auto memory = world.store.Get("requests", memoryId))
        return repeated ? repeated(memory->at("reply")) : memory->at("reply");
    Json reply;
    try {
        world.store.Transaction([&] { reply = carryOut(); });
    } catch (const Refusal& refusal) {
        reply = refused(refusal);
    }
    world.store.Put("requests", {{"_id", memoryId}, {"created_at", world.NowText()}, {"reply", reply}});
    return reply;
}

}  // namespace sandbox
