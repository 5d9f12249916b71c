/*
 * Runs one particle effect for an object: it makes the effect from a preset, applies properties to
 * its emitters, and plays, stops and sorts it. BehaviorSetup makes or adopts the instance, and
 * PropertyUpdated then carries each change to it. The root emitter stands for the whole instance;
 * it is null when there is none, and most work is skipped then. On the owner of an object group,
 * "Apply To Members" hands the effect over: members get copies, orders and property changes are
 * passed on to them, and the owner's own effect is switched off.
 */
#include "engine/presentation/particles/WParticleBaseBehavior.h"

#include <algorithm>

#include "engine/core/BehaviorTable.h"
#include "engine/core/ComponentHelper.h"
#include "engine/core/Prefabs.h"
#include "engine/core/WUtils.h"
#include "engine/presentation/GroupMembers.h"
#include "engine/presentation/particles/EffectTemplates.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/particles/ParticleSystem.h"

namespace zelto {
namespace {

constexpr WName kApplyToMembers = "Apply To Members";
constexpr WName kAddedByGroupOwner = "AddedByGroupOwner";
constexpr float kPreviewSeconds = 1;

}  // namespace

void WParticleBaseBehavior::Describe(BehaviorTable& table, const EffectKind& kind) {
    table.Identity(kind.name, BehaviorAttribute::Effects | BehaviorAttribute::AdditionalFunctionality);
    if (!kind.icon.empty()) table.AddCategoryIcon(kind.name, kind.icon);
    table.AddProperty("Apply To Members", Gui::Bool, "lbl_dsp_apply_to_members", false).In("Base Particle Effect");
    table.AddProperty("AddedByGroupOwner", Gui::Bool, "AddedByGroupOwner", false).In("Hidden Flags").Hidden();
    for (const EffectKind::Setting addSetting : kind.settings) addSetting(table, kind);
}

// The effect instance

void WParticleBaseBehavior::BehaviorSetup() {
    SetPropertyRegistered(kApplyToMembers, WGroupManager::IsGroupOwner(GetNode()));
    sprite = GetNode().GetComponentInChildren<SpriteRenderer>();
    if (kind.templates.empty()) return;
    // MakeInstance names the instance after the behaviour, so one that is already there is found
    // by that name and taken over instead of being doubled.
    if (Node* existing = Prefabs::Find(GetNode(), BehaviorName())) {
        AdoptInstance(*existing);
        // Taken to be the first template. If "Effect" names another, ChooseEffect sees a different
        // name and replaces the instance.
        shown = &kind.templates.front();
    } else {
        MakeInstance(kind.templates.front());
    }
}

void WParticleBaseBehavior::MakeInstance(const EffectKind::Template& choice) {
    Node* effectInstance = InstantiateEffect(choice.path);
    // Leaves `shown` as it was. After DestroyInstance that is null, so the same name counts as new
    // and is tried again next time.
    if (!effectInstance) return;
    shown = &choice;
    effectInstance->SetName(BehaviorName());
    effectInstance->SetPosition(GetNode().Position());
    if (!kind.staysInPlace) {
        // Keeping the world placement preserves the preset's size and rotation under a scaled or
        // turned object; the position is then replaced by the offset.
        effectInstance->SetParent(&GetNode(), Keep::WorldPlacement);
        effectInstance->SetLocalPosition(GetVector3("Offset"));
        WUtils::SetLayerOfTree(*effectInstance, GetNode().Layer());
    }
    effectInstance->SetActive(IsEnabled());
    AdoptInstance(*effectInstance);
}

void WParticleBaseBehavior::AdoptInstance(Node& effectInstance) {
    emitter = effectInstance.GetComponent<ParticleSystem>();
    // The order matters: the first call sorts by the object's own drawable, and the second
    // overrides that when "SortOrder" says "Behind" or "In Front".
    UpdateSortOrder();
    UpdateSortOrderFromSprite();
}

void WParticleBaseBehavior::DestroyInstance() {
    if (emitter) emitter->GetNode().Destroy();
    emitter = nullptr;
    shown = nullptr;
}

void WParticleBaseBehavior::ChooseEffect(std::string_view prettyName) {
    if (prettyName == "Gold Protal") prettyName = "Gold Portal";  // As older projects spell it.
    if (prettyName.empty() && kind.keepsEffectWhenUnnamed) return;
    const bool isNew = !shown || shown->prettyName != prettyName;
    if (isNew) {
        // The old instance goes before the search, so a name that no template has leaves the
        // object without an effect.
        DestroyInstance();
        const auto choice = std::ranges::find(kind.templates, prettyName, &EffectKind::Template::prettyName);
        if (choice != kind.templates.end()) MakeInstance(*choice);
    }
    // Also called when the choice is unchanged; `isNew` lets a subclass tell the two apart.
    if (emitter) EffectChosen(isNew);
}

// An effect that stays in place is not deactivated with its object, as when a clone waits in its pool.
void WParticleBaseBehavior::OnEnable() {
    if (emitter && kind.staysInPlace) emitter->SetActive(true);
}

void WParticleBaseBehavior::OnDisable() {
    if (emitter && kind.staysInPlace) emitter->SetActive(false);
}

void WParticleBaseBehavior::PrepareForOutOfPool(WBehavior&) {
    ResetSortOrderFromSprite();
    // The clone of a group's owner gets its members only after it has left the pool.
    if (GetBool(kApplyToMembers)) CallAfter(0, [this] { SpreadToMembers(); });
}

void WParticleBaseBehavior::OnBehaviorDestroyed() {
    DestroyParticleBehaviorOnGroupMembers();
    DestroyInstance();
}

std::vector<ParticleSystem*> WParticleBaseBehavior::AllEmitters() const {
    if (!emitter) return {};
    return emitter->GetNode().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
}

// Properties

void WParticleBaseBehavior::PropertyUpdated(WName name) {
    // The two group flags return early so that they are not copied to the members, where they
    // would mean something else.
    if (name == kApplyToMembers) return GetBool(name) ? SpreadToMembers() : WithdrawFromMembers();
    if (name == kAddedByGroupOwner) return;
    ApplyPropertyToMembersIfNecessary(name);
    // Comes before the check for an emitter, because choosing an effect can make one where there
    // was none.
    if (name == "Effect" && !PropertyValue(name).IsNone()) ChooseEffect(PropertyValue(name).ToText());
    if (!emitter) return;
    ApplySharedProperty(name);
    ApplyProperty(name, *emitter);
}

void WParticleBaseBehavior::ApplySharedProperty(WName name) {
    if (name == "Active" || name == "Active On Start") SetEmitting(GetBool(name));
    if (name == "Depth Index") UpdateSortOrder();
    if (name == "Depth Index" || name == "SortOrder") UpdateSortOrderFromSprite();
    if (name == "Size") UpdateSize();
    if (name == "Offset") emitter->GetNode().SetLocalPosition(GetVector3(name));
    if (name == "Flow Direction") ResetFlowDirection(emitter->GetNode());
    if (name == "Glow") emitter->settings.blend = GetBool(name) ? Blend::Additive : Blend::Alpha;
    // The rate is a share of maxParticles, so the property works as a proportion and not as a
    // count.
    if (name == "Number Of Particles") emitter->settings.rate = Share(name) * maxParticles;
}

void WParticleBaseBehavior::ResetFlowDirection(Node& effectInstance) {
    effectInstance.SetLocalAngle(GetFloat("Flow Direction"));
}

void WParticleBaseBehavior::SetSize(float size) {
    SetProperty("Size", size);
    UpdateSize();
}

void WParticleBaseBehavior::UpdateSize() {
    const auto size = PropertyValue("Size").ToFloat();
    // A size that is no number, or not finite, leaves the scale as it is.
    if (!size || !std::isfinite(*size)) return;
    for (ParticleSystem* each : AllEmitters()) {
        // For a sizeScale of 0.01, a "Size" of 50 and an object whose z scale is 2, the scale is
        // 0.01 * (2 * 50) = 1 on all axes.
        each->GetNode().SetLocalScale(Vec3(kind.sizeScale * (GetNode().LocalScale().z * *size)));
        each->settings.scaling = ParticleScaling::Local;
    }
}

void WParticleBaseBehavior::SetDuration(float seconds) {
    SetProperty("Duration", seconds);
    UpdateDuration();
}

void WParticleBaseBehavior::UpdateDuration() {
    const auto seconds = PropertyValue("Duration").ToFloat();
    // A looping effect has no use for a duration and plays on undisturbed.
    if (!emitter || !seconds || GetBool("Looping")) return;
    emitter->Clear();
    RestartWithDuration(*seconds);
}

// Playing. An effect that is switched off is never played: a silent cycle would swallow the next order to play.

void WParticleBaseBehavior::PlayAllEmitters() {
    if (HandOnToMembers(&WParticleBaseBehavior::PlayAllEmitters)) return;
    if (!emitter || !IsActiveAndEnabled() || !emitter->settings.emissionEnabled) return;
    emitter->Play();
    PlayingChanged(true);
}

void WParticleBaseBehavior::RestartWithDuration(float seconds) {
    // Stopped first, so that the new duration is set between two cycles; it plays again only if
    // emission is on.
    emitter->Stop();
    for (ParticleSystem* each : AllEmitters()) each->settings.duration = seconds;
    if (emitter->settings.emissionEnabled) emitter->Play();
}

void WParticleBaseBehavior::StopAllEmitters() {
    if (HandOnToMembers(&WParticleBaseBehavior::StopAllEmitters) || !emitter) return;
    emitter->Stop();
    PlayingChanged(false);
}

void WParticleBaseBehavior::PlayAllEmittersOnce() {
    PlayAllEmitters();
    // The delayed stop is for the editor: InterimStop does nothing while the game runs, so an
    // effect started there is not cut off after a second.
    CallAfter(kPreviewSeconds, [this] { InterimStop(); });
}

void WParticleBaseBehavior::InterimStop() {
    if (!behaviorRunning) StopAllEmitters();
}

void WParticleBaseBehavior::PlayAsLoopingSays() {
    // A kind without a "Looping" property, such as the fire, plays until it is stopped.
    HasProperty("Looping") && !GetBool("Looping") ? PlayAllEmittersOnce() : PlayAllEmitters();
}

void WParticleBaseBehavior::SetEmitting(bool emitting) {
    if (!emitter) return;
    // Set before playing, since PlayAllEmitters refuses while emission is off.
    emitter->settings.emissionEnabled = emitting;
    emitting ? PlayAllEmitters() : StopAllEmitters();
}

void WParticleBaseBehavior::RunEffect() {
    // Switches emission on by itself, so a rule can run an effect whose "Active" is false. With
    // members, each copy does this for its own emitter.
    if (!HandOnToMembers(&WParticleBaseBehavior::RunEffect) && IsEnabled()) SetEmitting(true);
}

void WParticleBaseBehavior::DisableAllEmitters() {
    // Unlike StopAllEmitters, this acts on the own emitter alone: it neither hands on to members
    // nor reports through PlayingChanged.
    if (!emitter) return;
    emitter->settings.emissionEnabled = false;
    emitter->Stop();
}

void WParticleBaseBehavior::OnObjectSelected() {
    // Deselecting switches emission off, so it has to be restored here before the preview can
    // play.
    if (emitter) emitter->settings.emissionEnabled = true;
    if (GetBool("Active")) PlayAsLoopingSays();
}

void WParticleBaseBehavior::OnObjectDeselected() {
    SetEmitting(false);
}

// Sorting

void WParticleBaseBehavior::SetSortingOrder(int order) {
    for (ParticleSystem* each : AllEmitters()) each->SetSortingOrder(order);
}

void WParticleBaseBehavior::UpdateSortOrder() {
    if (const auto* drawn = GetComponent<Drawable>()) SetSortingOrder(drawn->SortingOrder() + 1);
}

void WParticleBaseBehavior::UpdateSortOrderFromSprite() {
    // Without an image the order counts from 0. For an image at 5, "Behind" gives 4 and "In Front"
    // gives 6; any other text changes nothing.
    const int spriteSortOrder = sprite ? sprite->SortingOrder() : 0;
    if (GetText("SortOrder") == "Behind") SetSortingOrder(spriteSortOrder - 1);
    if (GetText("SortOrder") == "In Front") SetSortingOrder(spriteSortOrder + 1);
}

void WParticleBaseBehavior::ResetSortOrderFromSprite() {
    // Looks the image up again, and keeps the earlier one if no "Sprite" is found.
    if (Node* image = Prefabs::Find(GetNode(), "Sprite")) sprite = image->GetComponentInChildren<SpriteRenderer>();
    UpdateSortOrderFromSprite();
}

// The members of an object group

bool WParticleBaseBehavior::HandOnToMembers(void (WParticleBaseBehavior::*operation)()) {
    // True means that the order is dealt with, even if there were no members to receive it; the
    // caller must then leave its own emitter alone.
    if (!GetBool(kApplyToMembers)) return false;
    for (WParticleBaseBehavior* twin : TwinsOnGroupMembers(*this)) (twin->*operation)();
    return true;
}

void WParticleBaseBehavior::ApplyPropertyToMembersIfNecessary(WName name) {
    if (!GetBool(kApplyToMembers)) return;
    for (WParticleBaseBehavior* twin : TwinsOnGroupMembers(*this)) twin->SetProperty(name, PropertyValue(name));
}

void WParticleBaseBehavior::SpreadToMembers() {
    const auto members = GroupMembersOf(*this);
    if (!emitter || members.empty()) return;
    for (WSceneObject* member : members) {
        // Skips a member that already has this effect, so spreading twice adds nothing.
        if (TwinOn(*member, *this)) continue;
        WBehavior* copy = ComponentHelper::AddComponent(member->GetNode(), BehaviorClassName());
        if (!copy) continue;
        copy->SetPropertiesToOther(*this);
        // Set after the owner's properties are copied, so that these cannot overwrite it. The mark
        // is what later tells an added copy from an effect of the member's own.
        copy->SetProperty(kAddedByGroupOwner, true);
        copy->AddAttribute(BehaviorAttribute::Unserializable);
        // Comes last, so that the copy enters the run with its properties in place.
        copy->SetRuntime(behaviorRunning);
    }
    SetEnabled(false);
    emitter->SetActive(false);
}

void WParticleBaseBehavior::WithdrawFromMembers() {
    if (!emitter || GroupMembersOf(*this).empty()) return;
    // "Apply To Members" is already false here, so the orders below reach the owner's own emitter
    // again. The behaviour must be enabled and the emitter active before SetEmitting, or
    // PlayAllEmitters would refuse.
    DestroyParticleBehaviorOnGroupMembers();
    SetEnabled(true);
    emitter->SetActive(true);
    SetEmitting(GetBool("Active"));
}

void WParticleBaseBehavior::DestroyParticleBehaviorOnGroupMembers() {
    for (WParticleBaseBehavior* twin : TwinsOnGroupMembers(*this)) {
        // Spares effects that members had on their own.
        if (twin->GetBool(kAddedByGroupOwner)) twin->Destroy();
    }
}

}  // namespace zelto
