#include "engine/presentation/particles/EffectTemplates.h"

#include "engine/core/WUtils.h"
#include "platform/core/Services.h"
#include "platform/particles/ParticlePresets.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

/// Turns its node about its own axes, by so many degrees a second.
class ParticleSpin final : public Component {
public:
    explicit ParticleSpin(const Json& fields)
        : degrees(fields["degreesX"].AsFloat(), fields["degreesY"].AsFloat(), fields["degreesZ"].AsFloat()) {}

private:
    void Start() override { GetNode().SetLocalRotation(kNoRotation); }

    void Update() override {
        const Quat turned = GetNode().LocalRotation() * FromEulerAngles(degrees * Time::Delta());
        GetNode().SetLocalRotation(glm::normalize(turned));
    }

    Vec3 degrees;
};

/// Has no owner, since a burst outlives whatever set it off.
Task<> DestroyAfter(Ref<Node> node, float seconds) {
    co_await Seconds(seconds);
    if (node) node->Destroy();
}

/// While it is enabled, sets off bursts around its node, sorted like the effect that it is part of.
class ParticleLooping final : public Component {
public:
    explicit ParticleLooping(const Json& fields)
        : burstTemplate(fields["burstTemplate"].AsString()),
          intervalMin(fields["intervalMin"].AsFloat()),
          intervalMax(fields["intervalMax"].AsFloat()),
          positionFactor(fields["positionFactor"].AsFloat()),
          killtime(fields["killtime"].AsFloat()) {}

private:
    void OnEnable() override {
        CallEvery(0, Service<Random>().Range(intervalMin, intervalMax), [this] { Burst(); });
    }
    void OnDisable() override { CancelCalls(); }

    void Burst() const {
        Node* burst = InstantiateEffect(burstTemplate);
        if (!burst) return;
        const auto scatter = [this] { return Service<Random>().Range(-positionFactor, positionFactor); };
        burst->SetPosition(GetNode().Position() + Vec3{scatter(), scatter(), scatter()});
        burst->SetRotation(GetNode().Rotation());
        WUtils::SetLayerOfTree(*burst, GetNode().Layer());
        if (const auto* effect = GetNode().GetComponentInParent<ParticleSystem>()) {
            for (auto* each : burst->GetComponentsInChildren<ParticleSystem>())
                each->SetSortingOrder(effect->SortingOrder());
        }
        DestroyAfter(*burst, killtime);
    }

    std::string burstTemplate;
    float intervalMin, intervalMax;
    /// How far a burst may lie from the node on each axis, in scene units.
    float positionFactor;
    float killtime;
};

void AddTemplateComponent(Node& node, const std::string& type, const Json& fields) {
    if (type == "ParticleSpin") node.AddComponent<ParticleSpin>(fields);
    if (type == "ParticleLooping") node.AddComponent<ParticleLooping>(fields);
}

}  // namespace

Node* InstantiateEffect(std::string_view templatePath) {
    Node* effect = ParticlePresets::I().Instantiate(templatePath, nullptr, AddTemplateComponent);
    if (!effect) return nullptr;
    for (auto* emitter : effect->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive))
        emitter->SetSortingLayer(SortingLayer::Foreground);
    return effect;
}

}  // namespace zelto
