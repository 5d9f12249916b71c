/*
 * Resolves the object or global parameter named by "Source" to a behaviour that can give a
 * leaderboard value, and passes that value to the environment at most once per run.
 * PropertyUpdated does the lookup when the property changes and keeps the result, SendScore reads
 * the value through it, and RuntimeToggledLogic re-arms sending when a run starts.
 */
#include "engine/core/system/WLeaderboardBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/parameters/WGlobalParametersManager.h"

namespace zelto {
namespace {

/// In the order they are looked for on an object.
constexpr std::string_view kFilterMembers[] = {"WScoreLabelBehavior", "WTimerLabelBehavior", "WScoreBarBehavior"};
constexpr std::string_view kFilterParamMembers[] = {"WGlobalNumberBehavior", "WGlobalTimeBehavior"};

}  // namespace

void WLeaderboardBehavior::Describe(BehaviorTable& table) {
    const auto sources = WOptions::Flags({"allowNone", "useSceneObjects", "allowObjects"})
                             .With("filterOnBehaviors", Json::ArrayOf(kFilterMembers))
                             .With("filterOnBehaviorsNames", Json::ArrayOf(kFilterParamMembers));

    table.Identity("Leaderboard", BehaviorAttribute::ObjectBase, {1, 0, 0});
    table.AddCategoryIcon("Leaderboard", "Behaviors/Leaderboard.png");
    table.AddProperty("Active", Gui::Bool, "lbl_dsp_active", false);
    table.AddProperty("Source", Gui::List, "lbl_dsp_source", "None", sources);
    table.AddProperty("SourceClass", Gui::None, "SourceClass");
    table.AddProperty("Type", Gui::None, "lbl_dsp_type", "number");
    table.AddProperty("Order", Gui::List, "lbl_dsp_order", "Higher first",
                      WOptions::List({"Higher first", "Lower first"}));
    table.AddProperty("Prefix", Gui::Text, "lbl_dsp_prefix", "Points");
    table.AddProperty("Value", Gui::None, "lbl_dsp_value", 0.0f);
    table.AddAction("SendScore", &WLeaderboardBehavior::SendScore, Gui::None, "lbl_dsp_send_score");
}

void WLeaderboardBehavior::PropertyUpdated(WName name) {
    if (name != "Source") return;
    const std::string sourceName = PropertyValue(name).ToText();
    WBehavior* source = sourceName == "None" ? nullptr : FindSource(sourceName);
    if (!source) return;
    // The interface pointer is kept together with the behaviour it belongs to. The cast gives null
    // for a behaviour that is no data source, and "SourceClass" then stays as it was.
    dataSourceBehavior = {dynamic_cast<ILeaderboardDataSource*>(source), source};
    if (dataSourceBehavior) SetProperty("SourceClass", source->BehaviorClassName());
}

WBehavior* WLeaderboardBehavior::FindSource(const std::string& name) const {
    const WObject* object = Environment().GetObject(name);
    // Scene objects come first, so an object hides a global parameter of the same name.
    if (!object) return WGlobalParametersManager::I().FindParameter(name);
    // The first class found wins: an object with both a timer label and a score bar gives its
    // timer label.
    for (const std::string_view className : kFilterMembers) {
        if (WBehavior* source = object->GetBehaviorByClassName(className)) return source;
    }
    return nullptr;
}

void WLeaderboardBehavior::RuntimeToggledLogic() {
    if (behaviorRunning) isSent = false;
}

void WLeaderboardBehavior::SendScore() {
    // The flag is set before the source is checked, so a first call without a source also uses up
    // the run's one sending.
    if (std::exchange(isSent, true) || !dataSourceBehavior) return;
    Environment().CallLeaderboardSending(dataSourceBehavior->LeaderboardValue());
}

}  // namespace zelto
