/*
 * Stores the times of use for each kind and subject, and counts those that are still within the
 * window when an Allowance is built.
 */
#include "sandbox/world/Allowance.h"

namespace sandbox {
namespace {

constexpr const char* kAllowances = "allowances";

}  // namespace

Allowance::Allowance(World& world, const std::string& kind, const std::string& subject, int most,
                     std::chrono::seconds window)
    : world(world), most(most) {
    const std::string id = kind + "/" + subject;
    record = world.store.Get(kAllowances, id).value_or(Json{{"_id", id}});
    // Times are compared as text, so FormatTime must sort as time does. A use exactly one window
    // old is dropped, and the shortened list is stored only by Use.
    const std::string since = FormatTime(world.Now() - window);
    Json recent = Json::array();
    for (const Json& use : record.value("uses", Json::array())) {
        if (use.get<std::string>() > since) recent.push_back(use);
    }
    record["uses"] = std::move(recent);
}

bool Allowance::IsUsedUp() const {
    return static_cast<int>(record.at("uses").size()) >= most;
}

void Allowance::Use() {
    record.at("uses").push_back(world.NowText());
    world.store.Put(kAllowances, record);
}

}  // namespace sandbox
