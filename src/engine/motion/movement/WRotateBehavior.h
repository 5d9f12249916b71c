#pragma once

#include "engine/core/WBehavior.h"

namespace zelto {

/// "Rotate": turns its object at "speed" revolutions a minute.
class WRotateBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    /// Maps the game builder's slider to whole revolutions a minute, and back.
    static float SpeedMathFunc(float value, bool inverse);

private:
    void PhysicsStep() override;
};

}  // namespace zelto
