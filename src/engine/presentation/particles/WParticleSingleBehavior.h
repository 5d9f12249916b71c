#pragma once

#include "engine/presentation/particles/WParticleBaseBehavior.h"

namespace zelto {

/// An effect with one fixed template: fire, fireworks, rocket fire, smoke, steam, a star trail, rain or snow.
class WParticleSingleBehavior : public WParticleBaseBehavior {
public:
    using WParticleBaseBehavior::WParticleBaseBehavior;

private:
    void ApplyProperty(WName name, ParticleSystem& root) override;
    void ResetFlowDirection(Node& effectInstance) override;
    void PlayingChanged(bool playing) override;
    void ApplyWidth(ParticleSystem& root) const;
};

}  // namespace zelto
