#pragma once

#include "engine/core/parameters/WGlobalUserBehavior.h"

namespace zelto {

/// A point, which it can draw from the rectangle "RandomRect".
class WGlobalCoordBehavior final : public WGlobalRandomBehavior {
public:
    static void Describe(BehaviorTable& table);

    void RandomGenerate() override;

private:
    void RuntimeToggledLogic() override { SetProperty("CurrentValue", GetVector3("DefaultValue")); }
    bool Equal(Vec3 point) const;
};

}  // namespace zelto
