/*
 * Holds the parameters as behaviours of one object, so lookup, adding and removal go through that
 * object. `DoAwake` creates it with the last-touch parameter and has to run before any other
 * method, since they use the object unchecked. `InitParams` later swaps the whole set for a
 * project's records. Additions from records and by type meet in `AddParam`, which picks the class
 * by its name.
 */
#include "engine/core/parameters/WGlobalParametersManager.h"

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/parameters/WGlobalLastTouchPositionBehavior.h"
#include "engine/core/parameters/WGlobalUserBehavior.h"
#include "engine/core/protocol/ProjectError.h"

namespace zelto {
namespace {

constexpr std::string_view kLastTouchClass = "WGlobalLastTouchPositionBehavior";
/// By `GlobalParamType`.
constexpr std::string_view kParameterTypes[] = {"WGlobalNumberBehavior", "WGlobalTimeBehavior", "WGlobalCoordBehavior",
                                                "WGlobalAngleBehavior"};

}  // namespace

void WGlobalParametersManager::DoAwake() {
    // Projects address it by this spelling.
    globalObject = Node::Create("Varialbe", &GetNode()).AddComponent<WObject>();
    WBaseEnviromentManager::GetInstance()->Listed().Add(*globalObject);
    AddParam(kLastTouchClass);
}

WGlobalBehavior* WGlobalParametersManager::FindParameter(WName name) const {
    // User parameters come first on the object.
    return dynamic_cast<WGlobalBehavior*>(globalObject->GetBehaviorByName(name));
}

// The cached reference turns null when `InitParams` destroys the parameter, and the next call then
// finds the new one.
WGlobalLastTouchPositionBehavior* WGlobalParametersManager::GlobalLastTouchPositionParameter() {
    if (!globalLastTouchPositionParameter) {
        globalLastTouchPositionParameter = globalObject->GetComponent<WGlobalLastTouchPositionBehavior>();
    }
    return globalLastTouchPositionParameter.Get();
}

void WGlobalParametersManager::InitParams(const Json& records) {
    // The references are collected first because removal changes the object's own list, and they
    // turn null when their parameter is destroyed.
    std::vector<Ref<WBehavior>> parameters;
    for (WBehavior* parameter : globalObject->Behaviors()) parameters.emplace_back(parameter);
    for (const Ref<WBehavior>& parameter : parameters) {
        if (!parameter) continue;  // It went with a namesake.
        // Removal goes by name, so with two parameters called "Score" the call for the first may
        // take the second. The first is then destroyed directly, and the second is skipped on its
        // turn.
        globalObject->RemoveBehavior(parameter->BehaviorName());
        if (parameter) parameter->DestroyNow();  // A namesake went in its place.
    }
    AddParamsFromJSON(records);
    // The loop above removed this one as well. It is added after the user parameters so that a
    // search by name meets those first.
    AddParam(kLastTouchClass);
}

void WGlobalParametersManager::AddParamsFromJSON(const Json& records) {
    for (const Json& record : records.Items()) {
        const std::string name = record["Behavior Name"].AsString();
        WGlobalBehavior* parameter = AddParam(record["Behavior Class Name"].AsString(), name);
        if (parameter) ReadingRecord("global parameter", name, [&] { parameter->ReadRecord(record); });
    }
}

WGlobalBehavior* WGlobalParametersManager::AddParam(std::string_view className, const std::string& name) {
    // Tested before the behaviour is made: the cast below comes too late to keep one of another
    // class off the object.
    if (!className.starts_with("WGlobal")) return nullptr;
    auto* parameter = dynamic_cast<WGlobalBehavior*>(globalObject->AddBehavior(className, name));
    if (parameter) parameter->FixCategory();
    return parameter;
}

// `Undefined` is -1 and must be turned away before it serves as an index. `Coord` is 2 and picks
// "WGlobalCoordBehavior", so the table has to keep the order of the enum.
WGlobalBehavior* WGlobalParametersManager::AddUserParam(const std::string& name, GlobalParamType type, bool force) {
    if (type == GlobalParamType::Undefined || (!force && globalObject->GetBehaviorByName(name))) return nullptr;
    return AddParam(kParameterTypes[static_cast<int>(type)], name);
}

// The parameter is made anew, so it starts with the default properties of its new type. `force`
// lets it in even if a namesake still holds the name.
void WGlobalParametersManager::ChangeParamType(const std::string& name, GlobalParamType type) {
    RemoveParam(name);
    AddUserParam(name, type, true);
}

// Has to follow the return to "DefaultValue" at the start of a run, which would otherwise
// overwrite the draw. Both switches are tested because the one for the start is on by default,
// even for a parameter that is not random.
void WGlobalParametersManager::RandomGenerateAtStart() const {
    for (WGlobalRandomBehavior* parameter : Parameters<WGlobalRandomBehavior>()) {
        if (parameter->IsRandom() && parameter->IsRandomGenerationAtStart()) parameter->RandomGenerate();
    }
}

std::vector<std::string> WGlobalParametersManager::GetRandomGlobalBehaviorNames() const {
    std::vector<std::string> names;
    for (const WGlobalRandomBehavior* parameter : Parameters<WGlobalRandomBehavior>()) {
        if (parameter->IsRandom()) names.push_back(parameter->BehaviorName());
    }
    return names;
}

}  // namespace zelto
