#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace zelto {

class Node;
class ParticleSystem;

/// The ready-made effects in assets/Particles/Presets; docs/particles.md describes the format.
class ParticlePresets {
public:
    /// Adds a component that a preset names, such as "ParticleSpin", with the fields that the preset gives it.
    using ComponentMaker = std::function<void(Node& node, const std::string& type, const Json& fields)>;

    static ParticlePresets& I();
    ParticlePresets();

    /// Makes the nodes of an effect, such as "Effects/FogHeavy", at the origin of `parent` or of the scene and on
    /// the parent's layer. Null, with a warning, when there is no such preset.
    Node* Instantiate(std::string_view name, Node* parent = nullptr, const ComponentMaker& makeComponent = {});

    /// Turns `system` and its node into the root of an effect; false, with a warning, when there is no such preset.
    bool Apply(std::string_view name, ParticleSystem& system);

    /// The names of the effects, without the archetypes that they derive from.
    std::vector<std::string> Names() const;

private:
    const Json* Find(std::string_view name);
    /// `entry` laid over all that it derives from, and likewise its children.
    Json Resolved(const Json& entry, int depth) const;

    std::map<std::string, Json, std::less<>> entries;
    std::map<std::string, Json, std::less<>> resolved;
};

}  // namespace zelto
