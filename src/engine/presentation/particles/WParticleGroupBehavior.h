#pragma once

#include "engine/presentation/particles/WParticleBaseBehavior.h"

namespace zelto {

/// Offers a set of effects, of which "Effect" picks one: combat, environment, explosions or shiny things.
/// The sets differ in which of "Intensity", "Duration", "Frequency" and "Flow Direction" they have.
class WParticleGroupBehavior : public WParticleBaseBehavior {
public:
    using WParticleBaseBehavior::WParticleBaseBehavior;

private:
    void ApplyProperty(WName name, ParticleSystem& root) override;
    void EffectChosen(bool isNew) override;
    void RuntimeToggledLogic() override;
    void OnDisable() override { DisableAllEmitters(); }

    void FinishNewInstance();
    /// Brings the loop flag up to date, and plays if "Active".
    void PlayEffect();
    void ApplyLooping();
    void ApplyIntensity();
    /// "Frequency" is the length of a cycle in seconds.
    void ApplyFrequency(ParticleSystem& root);
    void UpdateFreqency();
};

}  // namespace zelto
