/*
 * Applies width, colour and flow direction to an effect that has one template, and switches a
 * particular child node on and off along with the playing.
 */
#include "engine/presentation/particles/WParticleSingleBehavior.h"

#include "platform/particles/ParticleSystem.h"

namespace zelto {

void WParticleSingleBehavior::ApplyProperty(WName name, ParticleSystem& root) {
    if (name == "Width") ApplyWidth(root);
    if (name == "Color") root.settings.startColors = {GetColor(name)};
}

void WParticleSingleBehavior::ApplyWidth(ParticleSystem& root) const {
    // With a slider multiplier of 2, a "Width" of 500 gives 0.5 * 2 = 1. That becomes the x scale
    // of the shape or of the whole node; y and z stay.
    const float width = GetFloat("Width") / 1000 * kind.sliderMultiplier;
    if (kind.widensShape) {
        root.settings.shape.scale.x = width;
    } else {
        const Vec3 scale = root.GetNode().LocalScale();
        root.GetNode().SetLocalScale({width, scale.y, scale.z});
    }
}

/// These effects emit along their own z axis, which is first tipped into the plane of the screen.
void WParticleSingleBehavior::ResetFlowDirection(Node& effectInstance) {
    effectInstance.SetLocalRotation(RotationZ(GetFloat("Flow Direction") + 90) * FromEulerAngles({90, 0, 0}));
}

void WParticleSingleBehavior::PlayingChanged(bool playing) {
    // Effects without a child of this name need nothing more.
    if (Node* fireworkChild = Emitter()->GetNode().Find("Firework_Show_Looper_1")) fireworkChild->SetActive(playing);
}

}  // namespace zelto
