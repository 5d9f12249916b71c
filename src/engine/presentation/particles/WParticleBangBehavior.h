#pragma once

#include "engine/core/WSavedStateManager.h"
#include "engine/presentation/particles/WParticleBaseBehavior.h"

namespace zelto {

/// A comic impact, shown once when a rule runs it or, with "Active On Start", when the run starts.
class WParticleBangBehavior : public WParticleBaseBehavior {
public:
    using WParticleBaseBehavior::WParticleBaseBehavior;

    void OnObjectSelected() override { PlayAllEmittersOnce(); }
    void OnObjectDeselected() override { StopAllEmitters(); }

private:
    void RuntimeToggledLogic() override { SetEmitting(behaviorRunning && GetBool("Active On Start")); }
    void OnDisable() override { DisableAllEmitters(); }

    void EffectChosen(bool isNew) override {
        // Played during the load, it would still be on screen when the run starts.
        if (isNew && !WSavedStateManager::IsLoadingProject()) PlayAllEmitters();
    }
};

}  // namespace zelto
