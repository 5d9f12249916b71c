#pragma once

#include "engine/presentation/numbers/WNamedBehavior.h"

namespace zelto {

/// A named whole number that rules draw between two bounds and compare. It is -1 in a run until the first draw.
class WRandomBehavior final : public WNamedBehavior {
public:
    static void Describe(BehaviorTable& table);

    /// What a `fraction` from 0 to 1 draws. Whole bounds in order are both included, and all draws equally likely.
    static int Draw(float min, float max, float fraction);

    void GenerateRandomNumber();
    float CurrentValue() const { return static_cast<float>(randomNumber); }

    void PropertyUpdated(WName name) override;
    void PrepareForOutOfPool(WBehavior&) override { randomNumber = kNotDrawn; }

private:
    static constexpr int kNotDrawn = -1;

    void RuntimeToggledLogic() override;

    int randomNumber = 0;
};

}  // namespace zelto
