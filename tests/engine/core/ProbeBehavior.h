/*
 * Offers tests a behaviour whose actions write down the argument they were given and whose
 * callbacks count their calls. Register makes the type known under the name Probe, Describe ties
 * its actions and properties to the table, and a test then reads the public fields of the
 * instance.
 */
#pragma once

#include <functional>

#include "engine/core/BehaviorTable.h"
#include "engine/core/ComponentHelper.h"
#include "platform/core/Services.h"

namespace zelto {

/// An additional behaviour that notes what happens to it.
class ProbeBehavior final : public WBehavior {
public:
    static void Register() { Service<ComponentHelper>().Register<ProbeBehavior>("Probe"); }

    static void Describe(BehaviorTable& table) {
        table.Identity("Probe", BehaviorAttribute::AdditionalFunctionality | BehaviorAttribute::MultipleAllowed);
        table.AddProperty("Speed", Gui::Number, "", 2.0f);
        // The name comes twice with different defaults, so a value of 2 or 99 tells which entry
        // counted.
        table.AddProperty("Speed", Gui::Number, "", 99.0f);
        table.AddProperty("Shared", Gui::Text, "").Shared();
        table.AddProperty("Depth Index", Gui::Text, "", "unset");
        table.AddAction(
            "Float", [](ProbeBehavior& self, float value) { self.got.push_back(value); }, Gui::Number, "");
        table.AddAction(
            "Text", [](ProbeBehavior& self, const std::string& text) { self.got.push_back(text); }, Gui::Text, "");
        table.AddAction(
            "Bool", [](ProbeBehavior& self, bool value) { self.got.push_back(value); }, Gui::Bool, "");
        // Keeps the name and not the object, so the note outlives the object.
        table.AddAction(
            "Object", [](ProbeBehavior& self, WObject& other) { self.got.push_back(other.Name()); }, Gui::List, "");
        table.AddCondition("Faster", IsAbove("Speed"), Gui::Number, "");
    }

    void PropertyUpdated(WName name) override { speedReports += name == "Speed"; }
    void EventManagerTick() override {
        ++ticks;
        // An empty std::function throws when called, so this check makes the hook optional.
        if (onTick) onTick();
    }

    std::function<void()> onTick;
    std::vector<WValue> got;
    int speedReports = 0, ticks = 0, toggles = 0;

private:
    void RuntimeToggledLogic() override { ++toggles; }
};

}  // namespace zelto
