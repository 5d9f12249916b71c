#pragma once

namespace zelto {

class ComponentHelper;

/// Registers every class of particle effect.
void RegisterParticleEffects(ComponentHelper& classes);

}  // namespace zelto
