#pragma once

#include "engine/presentation/particles/EffectKind.h"

/// The registrations that particle effects choose from: each a property and, as a rule, the action that sets it.
namespace zelto::EffectSettings {

void Active(BehaviorTable&, const EffectKind&);
void ActiveWithoutAction(BehaviorTable&, const EffectKind&);
void ActiveOnStart(BehaviorTable&, const EffectKind&);
void Looping(BehaviorTable&, const EffectKind&);
/// Only an action.
void RunEffect(BehaviorTable&, const EffectKind&);
void Effect(BehaviorTable&, const EffectKind&);

void Offset(BehaviorTable&, const EffectKind&);
void OffsetWithoutAction(BehaviorTable&, const EffectKind&);
void OffsetWithoutOptions(BehaviorTable&, const EffectKind&);
void FlowDirection(BehaviorTable&, const EffectKind&);
void Width(BehaviorTable&, const EffectKind&);
void Size(BehaviorTable&, const EffectKind&);
void DepthIndex(BehaviorTable&, const EffectKind&);
void SortOrder(BehaviorTable&, const EffectKind&);

void Glow(BehaviorTable&, const EffectKind&);
/// "Color".
void Tint(BehaviorTable&, const EffectKind&);
void NumberOfParticles(BehaviorTable&, const EffectKind&);
void Intensity(BehaviorTable&, const EffectKind&);
void Duration(BehaviorTable&, const EffectKind&);
/// "Duration" with labels that are no keys.
void DurationInEnglish(BehaviorTable&, const EffectKind&);
void Frequency(BehaviorTable&, const EffectKind&);
/// All that shapes the particles of an emitter that the game's author designs.
void EmitterDesign(BehaviorTable&, const EffectKind&);

}  // namespace zelto::EffectSettings
