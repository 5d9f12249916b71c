#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace zelto {

class WValue;

/// Follows some of a game's global numbers for the app, which can still read them after the run has stopped.
class WatchedParameters : public Tracked {
public:
    /// Watches these from the next run on, each starting at 0.
    void ListenToParameters(const std::vector<std::string>& parameterNames);
    /// The last value set during a run; 0 for a name that is not watched.
    float GetValueOfParameter(const std::string& parameterName) const;
    /// Sets the numbers of that name, if `newValue` is an int or a float.
    static void OverrideGlobalParameterValues(const std::string& paramName, const WValue& newValue);

    void AddListenersToGlobalParameterValueChanges();
    static void RemoveAllListenersFromGlobalParameterValueChanges();

private:
    void OnGlobalParameterValueChanged(const std::string& paramName, float newValue);

    std::map<std::string, float> parametersToValues;
};

}  // namespace zelto
