#pragma once

#include <string>

#include "engine/core/parameters/WGlobalBehavior.h"

namespace zelto {

/// A parameter that a project declares. "CurrentValue" returns to "DefaultValue" whenever a run starts or stops.
class WGlobalUserBehavior : public WGlobalBehavior {
public:
    void PropertyUpdated(WName name) override;

protected:
    /// `type` is "Number", "Time", "Coord" or "Angle".
    static void DescribeType(BehaviorTable& table, const std::string& type);
    /// The two values, the comparisons, and the sums that go through `SetValue`; for all but the coordinate.
    static void DescribeArithmetic(BehaviorTable& table);

    void RuntimeToggledLogic() override { SetProperty("CurrentValue", GetFloat("DefaultValue")); }
    virtual void SetValue(float value) { SetProperty("CurrentValue", value); }
    float CurrentValue() const { return GetFloat("CurrentValue"); }
    /// Switches may be stored as the texts "True" and "False".
    bool IsOn(WName flag) const { return PropertyValue(flag).ToBool().value_or(GetBool(flag)); }
    float Number(WName name) const { return PropertyValue(name).ToFloat().value_or(GetFloat(name)); }
};

/// A parameter that can draw its value: at the start of a run, in every frame, every few seconds or at each use.
class WGlobalRandomBehavior : public WGlobalUserBehavior {
public:
    bool IsRandom() const { return IsOn("IsRandom"); }
    bool IsRandomGenerationAtStart() const { return IsOn("RandomGenerationAtStart"); }
    virtual void RandomGenerate() = 0;

    WValue RawValue() override;

protected:
    static void DescribeRandom(BehaviorTable& table, const std::string& type);

private:
    void Update() override;

    float elapsedTimeSinceLastRandomGen = 0;
};

}  // namespace zelto
