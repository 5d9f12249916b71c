/*
 * Writes the author's percentages, colours and switches into the settings of the root emitter, one
 * property at a time. While the two colours are tied, a new start colour is also written as the
 * colour at death.
 */
#include "engine/presentation/particles/WParticleParameterizableBehavior.h"

#include "platform/particles/ParticleSystem.h"

namespace zelto {
namespace {

constexpr float maxParticleLifeTime = 5;
constexpr float maxParticleSpeed = 20;
constexpr float kGravity = -9.81f;

}  // namespace

void WParticleParameterizableBehavior::ApplyProperty(WName name, ParticleSystem& root) {
    ParticleSettings& settings = root.settings;
    if (name == "Affected By Gravity") settings.force.y = GetBool(name) ? kGravity : 0;
    if (name == "Color") settings.colorAtBirth = GetColor(name);
    if (name == "Ending Color" || (name == "Color" && endingColorSameAsStartingColor))
        settings.colorAtDeath = GetColor(name);
    if (name == "Size Of Particles") settings.sizeAtBirth = Share(name);
    if (name == "Ending Size Of Particles") settings.sizeAtDeath = Share(name);
    // A share of the maximum: 40 percent gives 0.4 * 5 = 2 seconds here, and 0.4 * 20 = 8 for the
    // speed below.
    if (name == "Lifetime Of Particles") settings.startLifetime = Share(name) * maxParticleLifeTime;
    if (name == "Speed Of Particles") settings.startSpeed = Share(name) * maxParticleSpeed;
    if (name == "Emission Arc Size") settings.shape.arc = Share(name) * 360;
    settings.sizeMultiplier = settings.maxParticleSize;
    if (name == "Looping") {
        settings.loop = GetBool(name);
        PlayAsLoopingSays();
    }
}

Color WParticleParameterizableBehavior::GetStartingColor() const {
    // Without an effect the colour comes from the property, which must then exist and hold a
    // Color.
    return Emitter() ? Emitter()->settings.colorAtBirth : *GetProperty("Color")->value.If<Color>();
}

void WParticleParameterizableBehavior::SetEndingColorSameAsStartingColor(bool same) {
    endingColorSameAsStartingColor = same;
    // Switching this off leaves the ending colour as it is.
    if (same) SetProperty("Ending Color", GetStartingColor());
}

}  // namespace zelto
