/*
 * Loads and saves the phrases of rules and decides whether one is complete enough to run.
 * `FromJSON` and `ToJSON` use the same keys, so a key changed in one must change in the other.
 * `IsValid` checks the names and the target first and turns to `NeedParameter`, which searches the
 * scene, only when no argument is given.
 */
#include "engine/core/rules/WEventBlockPhrase.h"

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WBehavior.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/protocol/ProjectError.h"

namespace zelto {
namespace {

// Indexed by `EventType`, so the order must match the enum.
constexpr std::array<std::string_view, 2> kEventTypeNames{"Condition", "Action"};

Json TextOrNull(const std::string& text) {
    return text.empty() ? Json(nullptr) : Json(text);
}

// Projects store flags as text, not as JSON truth values.
Json Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

WEventBlockPtr WEventBlockPhrase::FromJSON(const Json& record) {
    auto phrase = std::make_shared<WEventBlockPhrase>();
    // The list exists even when the record has no parameters. `IsValid` takes an empty list as
    // given, and `ToJSON` writes it as an empty array, not as null.
    phrase->parameters.emplace();
    for (const Json& parameter : record["Parameters"].Items()) {
        phrase->parameters->push_back(WProperty::GetValueFromJSON(parameter));
    }
    phrase->subscribedObject = WBaseEnviromentManager::GetInstance()->GetObject(record["Subscribed Object"].AsString());
    phrase->behaviorName = record["Behavior Name"].AsString();
    phrase->categoryName = record["Category Name"].AsString();
    phrase->methodName = record["Method Name"].AsString();
    phrase->groupName = record["Group Name"].AsString();
    phrase->parameterGroupName = record["Parameter Group Name"].AsString();
    phrase->eventType = ReadEnum<EventType>(record, "Event Type", kEventTypeNames);
    phrase->groupEvent = record["Group Event"].AsBool();
    phrase->affectedObjectEvent = record["Affected Object Event"].AsBool();
    phrase->affectedSelectionEvent = record["Affected Selection Event"].AsBool();
    phrase->parameterGroupEvent = record["Parameter Group Event"].AsBool();
    phrase->parameterAffectedGroup = record["Parameter Affected Group"].AsBool();
    phrase->parameterSelectionGroup = record["Parameter Selection Group"].AsBool();
    return phrase;
}

Json WEventBlockPhrase::ToJSON() const {
    Json arguments = nullptr;
    if (parameters) {
        arguments = Json::Array();
        for (const WValue& parameter : *parameters) arguments.Add(WProperty::ToJSON(parameter));
    }
    // Conditions and actions share the type "ActionBlock"; "Event Type" tells them apart. A target
    // that is gone is written as null.
    return Json::Object({
        {"Type", "ActionBlock"},
        {"Subscribed Object", TextOrNull(subscribedObject ? subscribedObject->Name() : "")},
        {"Behavior Name", TextOrNull(behaviorName.Text())},
        {"Category Name", TextOrNull(categoryName)},
        {"Method Name", TextOrNull(methodName.Text())},
        {"Group Event", Flag(groupEvent)},
        {"Affected Object Event", Flag(affectedObjectEvent)},
        {"Affected Selection Event", Flag(affectedSelectionEvent)},
        {"Parameter Group Event", Flag(parameterGroupEvent)},
        {"Group Name", TextOrNull(groupName.Text())},
        {"Parameter Group Name", TextOrNull(parameterGroupName.Text())},
        {"Parameter Affected Group", Flag(parameterAffectedGroup)},
        {"Parameter Selection Group", Flag(parameterSelectionGroup)},
        {"Parameters", arguments},
        {"Event Type", kEventTypeNames[static_cast<std::size_t>(eventType)]},
    });
}

bool WEventBlockPhrase::NeedParameter() const {
    WObject* asked = subscribedObject.Get();
    if (TargetsClass()) {
        const auto members = WBaseEnviromentManager::GetInstance()->GetObjectClass(groupName.Key());
        // The first member stands for its whole class, also when the phrase is aimed at affected
        // or selected members. An empty class leaves nobody to ask, and the answer is then false.
        asked = members.empty() ? nullptr : members.front();
    }
    const WBehavior* behavior = asked ? asked->GetBehaviorByName(behaviorName.Key()) : nullptr;
    if (!behavior) return false;
    const WProperty* descriptor = IsCondition() ? behavior->ConditionPropertyInfo(methodName.Key())
                                                : behavior->ActionPropertyInfo(methodName.Key());
    // A method without a descriptor needs no argument, nor does one whose descriptor has no input
    // control.
    return descriptor && descriptor->propertyGUI != WPropertyGUI::None;
}

bool WEventBlockPhrase::IsValid() const {
    if (behaviorName.IsEmpty() || methodName.IsEmpty()) return false;
    // A phrase aimed at a class may lack a `subscribedObject`, since the evaluator does not use it
    // then.
    if (!TargetsClass() && !subscribedObject) return false;
    return parameters || TakesArgumentFromClass() || !NeedParameter();
}

}  // namespace zelto
