/*
 * Turns property changes into settings of the chosen effect's emitters and decides when they play.
 * A new instance is first brought up to date with the object's properties, then takes the same
 * start as an effect that was chosen again, which sets the loop flags before playing. With "Apply
 * To Members" that start is handed to the members' copies instead.
 */
#include "engine/presentation/particles/WParticleGroupBehavior.h"

#include "engine/core/groups/WGroupBehavior.h"
#include "engine/presentation/GroupMembers.h"
#include "platform/particles/ParticleSystem.h"

namespace zelto {
namespace {

constexpr float kSpeedPerIntensity = 0.5f;
constexpr float kShortestLoop = 1;

}  // namespace

void WParticleGroupBehavior::ApplyProperty(WName name, ParticleSystem& root) {
    if (name == "Size" && HasProperty("Frequency")) PlayEffect();
    if (name == "Intensity") ApplyIntensity();
    if (name == "Duration") UpdateDuration();
    if (name == "Frequency") ApplyFrequency(root);
    if (name == "Looping") {
        ApplyLooping();
        PlayAsLoopingSays();
    }
}

void WParticleGroupBehavior::EffectChosen(bool isNew) {
    if (isNew) FinishNewInstance();
    PlayEffect();
}

void WParticleGroupBehavior::FinishNewInstance() {
    UpdateSize();
    UpdateDuration();
    if (HasProperty("Intensity")) ApplyIntensity();
    if (HasProperty("Flow Direction")) ResetFlowDirection(Emitter()->GetNode());
    // Without a "Frequency" the new instance is simply played; with one, it is restarted here only
    // if it does not loop and the object has no WGroupBehavior.
    HasProperty("Frequency") ? UpdateFreqency() : PlayAllEmitters();
}

void WParticleGroupBehavior::PlayEffect() {
    if (GetBool("Apply To Members")) {
        for (WParticleGroupBehavior* twin : TwinsOnGroupMembers(*this)) twin->PlayEffect();
        return;
    }
    if (!IsEnabled()) return;
    // The flags are set even if "Active" is false; only the playing depends on it.
    ApplyLooping();
    if (GetBool("Active")) PlayAsLoopingSays();
}

void WParticleGroupBehavior::ApplyLooping() {
    for (ParticleSystem* each : AllEmitters()) each->settings.loop = GetBool("Looping");
}

void WParticleGroupBehavior::ApplyIntensity() {
    for (ParticleSystem* each : AllEmitters())
        each->settings.speedModifier = GetFloat("Intensity") * kSpeedPerIntensity;
}

void WParticleGroupBehavior::ApplyFrequency(ParticleSystem& root) {
    // A value that is no number counts as 0 and, like one below a second, changes nothing. The
    // negated comparison turns NaN away as well.
    const float seconds = PropertyValue("Frequency").ToFloat().value_or(0);
    if (!GetBool("Looping") || !(seconds >= kShortestLoop)) return;
    root.Clear();
    RestartWithDuration(seconds);
}

void WParticleGroupBehavior::UpdateFreqency() {
    const auto seconds = PropertyValue("Frequency").ToFloat();
    if (seconds && !GetBool("Looping") && !GetComponent<WGroupBehavior>()) RestartWithDuration(*seconds);
}

void WParticleGroupBehavior::RuntimeToggledLogic() {
    if (Emitter() && !GetBool("Active")) Emitter()->Clear();
    // Emission needs both a run and "Active".
    SetEmitting(behaviorRunning && GetBool("Active"));
}

}  // namespace zelto
