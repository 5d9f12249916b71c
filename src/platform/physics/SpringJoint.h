#pragma once

#include "platform/physics/Joint.h"

namespace zelto {

/// Pulls or pushes the two anchors towards a rest distance.
class SpringJoint final : public Joint {
public:
    /// In world units.
    float distance = 1;
    /// Oscillations a second.
    float frequency = 2;
    /// 0 swings for ever; 1 comes to rest without swinging.
    float dampingRatio = 0.2f;

private:
    b2Joint* Build(b2World& world, const JointEnds& ends) override;
    void Tune(b2Joint& joint) const override;
};

}  // namespace zelto
