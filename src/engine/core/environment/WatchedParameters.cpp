/*
 * Copies chosen global numbers into a map of its own as they change, so that reading them needs no
 * live parameter. ListenToParameters picks the names, and
 * AddListenersToGlobalParameterValueChanges then hooks up the numbers that exist at that moment,
 * so both the names and the game's parameters must be there before it is called.
 */
#include "engine/core/environment/WatchedParameters.h"

#include "engine/core/parameters/WGlobalNumberBehavior.h"
#include "engine/core/parameters/WGlobalParametersManager.h"

namespace zelto {
namespace {

// Without a parameters manager this is empty, so the loops over it do nothing.
std::vector<WGlobalNumberBehavior*> Numbers() {
    const auto* parameters = WGlobalParametersManager::IfInited();
    return parameters ? parameters->Parameters<WGlobalNumberBehavior>() : std::vector<WGlobalNumberBehavior*>();
}

}  // namespace

void WatchedParameters::ListenToParameters(const std::vector<std::string>& parameterNames) {
    // Names and values from the previous choice are dropped.
    parametersToValues.clear();
    for (const std::string& name : parameterNames) parametersToValues[name] = 0;
}

float WatchedParameters::GetValueOfParameter(const std::string& parameterName) const {
    const auto watched = parametersToValues.find(parameterName);
    return watched == parametersToValues.end() ? 0 : watched->second;
}

void WatchedParameters::OverrideGlobalParameterValues(const std::string& paramName, const WValue& newValue) {
    if (!newValue.If<int>() && !newValue.If<float>()) return;
    // Goes on after a match, so every number that answers to the name is set.
    for (WGlobalNumberBehavior* number : Numbers()) {
        if (number->HasName(paramName)) number->SetValue(*newValue.ToFloat());
    }
}

void WatchedParameters::AddListenersToGlobalParameterValueChanges() {
    for (WGlobalNumberBehavior* number : Numbers()) {
        if (!parametersToValues.contains(number->BehaviorName())) continue;
        number->OnValueChange.Resubscribe(this, &WatchedParameters::OnGlobalParameterValueChanged);
    }
}

// Clears the events of all numbers, watched or not. The values copied so far stay readable.
void WatchedParameters::RemoveAllListenersFromGlobalParameterValueChanges() {
    for (WGlobalNumberBehavior* number : Numbers()) number->OnValueChange.Clear();
}

void WatchedParameters::OnGlobalParameterValueChanged(const std::string& paramName, float newValue) {
    const auto watched = parametersToValues.find(paramName);
    // The names may have been replaced since the listener was added; such a number is logged and
    // not taken into the map.
    if (watched == parametersToValues.end()) return Log::Error("Not expected parameter value name {}", paramName);
    watched->second = newValue;
}

}  // namespace zelto
