#pragma once

#include <string_view>
#include <vector>

#include "engine/core/WBehavior.h"
#include "engine/presentation/particles/EffectKind.h"

namespace zelto {

class ParticleSystem;
class SpriteRenderer;

/// Shows one particle effect on its object: a copy of a preset, which it plays, scales and sorts.
///
/// With "Apply To Members" the owner of an object group shows nothing itself. Each member gets a copy of the
/// behaviour, which then receives the owner's property changes and its orders to play and stop.
class WParticleBaseBehavior : public WBehavior {
public:
    static void Describe(BehaviorTable& table, const EffectKind& kind);
    explicit WParticleBaseBehavior(const EffectKind& kind) : kind(kind) {}

    /// The emitter at the root of the effect, whose emission switch holds for all of it. Null without an effect.
    ParticleSystem* Emitter() const { return emitter.Get(); }

    void PlayAllEmitters();
    /// The particles live out their time.
    void StopAllEmitters();
    /// Outside a run the effect is stopped a second later.
    void PlayAllEmittersOnce();
    /// Plays it even if it is switched off.
    void RunEffect();

    /// These apply the value even if the property has it already.
    void SetSize(float size);
    void SetDuration(float seconds);

    /// An editor's preview.
    virtual void OnObjectSelected();
    virtual void OnObjectDeselected();

    void PropertyUpdated(WName name) final;
    void PrepareForOutOfPool(WBehavior& original) override;

protected:
    /// Particles a second at a "Number Of Particles" of 100.
    static constexpr float maxParticles = 300;

    /// Gets every property while there is an effect, after the handling that all effects share.
    virtual void ApplyProperty(WName /*name*/, ParticleSystem& /*root*/) {}
    /// "Effect" was reported; `isNew` tells whether that replaced the instance.
    virtual void EffectChosen(bool /*isNew*/) {}
    /// Its own emitters, not its members', were played or stopped.
    virtual void PlayingChanged(bool /*playing*/) {}
    /// Turns the effect to "Flow Direction".
    virtual void ResetFlowDirection(Node& effectInstance);

    std::vector<ParticleSystem*> AllEmitters() const;
    /// Switches the emission, and plays or stops.
    void SetEmitting(bool emitting);
    /// Plays for good if "Looping" is true or missing, else once.
    void PlayAsLoopingSays();
    void DisableAllEmitters();
    /// Stops the emitters and plays them again in cycles of that length.
    void RestartWithDuration(float seconds);
    void UpdateSize();
    /// Restarts an effect that does not loop with its "Duration".
    void UpdateDuration();
    /// A percentage property as a share.
    float Share(WName name) const { return GetFloat(name) / 100; }

    void OnEnable() override;
    void OnDisable() override;

    const EffectKind& kind;

private:
    void BehaviorSetup() override;
    void OnBehaviorDestroyed() override;

    void MakeInstance(const EffectKind::Template& choice);
    void AdoptInstance(Node& effectInstance);
    void DestroyInstance();
    void ChooseEffect(std::string_view prettyName);
    void ApplySharedProperty(WName name);
    void InterimStop();

    void SetSortingOrder(int order);
    void UpdateSortOrder();
    void UpdateSortOrderFromSprite();
    void ResetSortOrderFromSprite();

    /// Lets each member's copy do `operation`, and answers true, if the effect is applied to the members.
    bool HandOnToMembers(void (WParticleBaseBehavior::*operation)());
    void ApplyPropertyToMembersIfNecessary(WName name);
    void SpreadToMembers();
    void WithdrawFromMembers();
    void DestroyParticleBehaviorOnGroupMembers();

    Ref<ParticleSystem> emitter;
    /// The template of the effect that is shown, or null.
    const EffectKind::Template* shown = nullptr;
    Ref<SpriteRenderer> sprite;
};

}  // namespace zelto
