#pragma once

#include "engine/core/parameters/WGlobalUserBehavior.h"

namespace zelto {

/// An angle in degrees. Whatever sets it leaves it above 0 and at most 360.
class WGlobalAngleBehavior final : public WGlobalRandomBehavior {
public:
    static void Describe(BehaviorTable& table);

    void SetValue(float value) override;
    void RandomGenerate() override;

private:
    float RandomBound(WName name) const;
};

}  // namespace zelto
