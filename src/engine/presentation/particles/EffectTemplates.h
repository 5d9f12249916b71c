#pragma once

#include <string_view>

namespace zelto {

class Node;

/// Makes a particle preset at the top of the scene, sorted among a game's images and with the components that it
/// names: "ParticleSpin" and "ParticleLooping". Null, with a warning, when there is no such preset.
Node* InstantiateEffect(std::string_view templatePath);

}  // namespace zelto
