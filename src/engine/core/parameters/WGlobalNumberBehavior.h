#pragma once

#include "engine/core/parameters/WGlobalUserBehavior.h"
#include "engine/core/protocol/ILeaderboardDataSource.h"
#include "platform/core/Event.h"

namespace zelto {

/// A number. With "IsInteger" it is stored, and passed on, as an int: truncated, and held within 32 bits.
class WGlobalNumberBehavior final : public WGlobalRandomBehavior, public ILeaderboardDataSource {
public:
    static void Describe(BehaviorTable& table);

    void SetValue(float value) override;
    void RandomGenerate() override;
    float LeaderboardValue() const override { return CurrentValue(); }

    /// The parameter's name and the value as given to `SetValue`, untruncated. The return to the default is silent.
    Event<const std::string&, float> OnValueChange;

private:
    void RuntimeToggledLogic() override { Store(GetFloat("DefaultValue")); }
    void Store(float value);
};

}  // namespace zelto
