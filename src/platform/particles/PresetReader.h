#pragma once

#include "platform/core/Json.h"
#include "platform/particles/ParticleSettings.h"

namespace zelto {

/// Reads one node of a preset. Keys, colours and textures that it does not know are logged as errors.
ParticleSettings ReadParticleSettings(const Json& preset);

/// From up to three numbers; the missing ones are `fallback`.
Vec3 ReadVector(const Json& numbers, float fallback = 0);

}  // namespace zelto
