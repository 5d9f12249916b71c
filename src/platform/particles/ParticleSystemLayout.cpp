/*
 * Adds the custom layout attributes `preset`, `loop` and `playOnActivation` to a particle system,
 * each of which reaches the systems of its child nodes as well.
 */
#include "platform/layout/Fields.h"
#include "platform/particles/ParticlePresets.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/widgets/RectTransform.h"

namespace zelto {
namespace {

std::vector<ParticleSystem*> LayersOf(ParticleSystem& root) {
    return root.GetNode().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& layout) {
    layout.Custom("preset", [](ParticleSystem& self, std::string_view name) {
        if (!ParticlePresets::I().Apply(name, self)) throw std::invalid_argument("no such particle preset");
        // The layers are gathered after the preset is applied, so that they are the ones it leaves
        // in place.
        for (ParticleSystem* layer : LayersOf(self)) {
            layer->SetSpace(DrawSpace::Hosted);
            RectTransform::Of(layer->GetNode());
        }
    });
    for (const auto& [name, flag] : {std::pair("loop", &ParticleSettings::loop),
                                     std::pair("playOnActivation", &ParticleSettings::playOnActivation)}) {
        // The lambda keeps its own copy of the member pointer, since the loop's pair is gone when
        // an attribute is parsed.
        layout.Custom(name, [flag = flag](ParticleSystem& self, std::string_view text) {
            for (ParticleSystem* layer : LayersOf(self)) layer->settings.*flag = ParsedValue<bool>(text);
        });
    }
}

}  // namespace zelto
