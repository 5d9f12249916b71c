/*
 * Registers the properties and actions through which a game's author controls a particle effect,
 * one function for each choice. WParticleBaseBehavior::Describe calls the functions that a kind
 * lists, in the order of the list, and hands each the table and the kind. Property and action are
 * tied together by the property's name, and the behaviours look values up by that same name, so a
 * name changed here must change there too. Size, duration and running the effect go through
 * methods of the behaviour instead of plain setters.
 */
#include "engine/presentation/particles/EffectSettings.h"

#include "engine/core/BehaviorTable.h"
#include "engine/presentation/particles/WParticleBaseBehavior.h"

namespace zelto::EffectSettings {
namespace {

/// A property and the action that sets it, with the same default and options.
template <class T>
void AddSettable(BehaviorTable& table, const std::string& name, std::string action, Gui gui, std::string label,
                 std::string actionLabel, T value, const WOptions& options = {}) {
    // Both calls need the value and the options, so these are not moved; each label and the
    // action's name are used once and can be.
    table.AddProperty(name, gui, std::move(label), value, options);
    table.AddAction(std::move(action), Sets<T>(name), gui, std::move(actionLabel), value, options);
}

WOptions OffsetOptions() {
    return {{"display", "Position"}, {"update_rate_x", 0.01f}, {"update_rate_y", 0.01f}};
}

// The action is a method because SetDuration does more than store the value: it also restarts an
// effect that does not loop.
void AddDuration(BehaviorTable& table, std::string label, std::string actionLabel) {
    table.AddProperty("Duration", Gui::Number, std::move(label), 5.0f);
    table.AddAction("SetDuration", &WParticleBaseBehavior::SetDuration, Gui::Number, std::move(actionLabel), 5.0f);
}

}  // namespace

void Active(BehaviorTable& table, const EffectKind&) {
    AddSettable(table, "Active", "SetEffectActive", Gui::Bool, "lbl_dsp_active", "lbl_dsp_set_active", true);
}

void ActiveWithoutAction(BehaviorTable& table, const EffectKind&) {
    table.AddProperty("Active", Gui::Bool, "lbl_dsp_active", true);
}

// Off by default, so an impact waits for a rule to run it. WParticleBangBehavior reads this when
// the run is toggled.
void ActiveOnStart(BehaviorTable& table, const EffectKind&) {
    table.AddProperty("Active On Start", Gui::Bool, "lbl_dsp_active_start", false);
}

void Looping(BehaviorTable& table, const EffectKind&) {
    AddSettable(table, "Looping", "SetLooping", Gui::Bool, "lbl_dsp_looping_part", "lbl_dsp_set_looping_part", true);
}

void RunEffect(BehaviorTable& table, const EffectKind&) {
    table.AddAction("RunEffect", &WParticleBaseBehavior::RunEffect, Gui::None, "lbl_dsp_run_effect");
}

void Effect(BehaviorTable& table, const EffectKind& kind) {
    std::vector<std::string> prettyNames;
    for (const auto& choice : kind.templates) prettyNames.push_back(choice.prettyName);
    // The first template is the default, in line with BehaviorSetup, which shows that one before
    // "Effect" is applied. A kind that lists this setting needs at least one template, since
    // front() of an empty list is undefined.
    AddSettable(table, "Effect", "SetWhichParticle", Gui::List, "lbl_dsp_effect", "lbl_dsp_set_effect",
                prettyNames.front(), WOptions::List(prettyNames));
}

void Offset(BehaviorTable& table, const EffectKind&) {
    AddSettable(table, "Offset", "SetOffset", Gui::Vector3, "lbl_dsp_offset", "lbl_dsp_set_offset", Vec3(0),
                OffsetOptions());
}

void OffsetWithoutAction(BehaviorTable& table, const EffectKind&) {
    table.AddProperty("Offset", Gui::Vector3, "lbl_dsp_offset", Vec3(0), OffsetOptions());
}

void OffsetWithoutOptions(BehaviorTable& table, const EffectKind&) {
    AddSettable(table, "Offset", "SetOffset", Gui::Vector3, "lbl_dsp_offset", "lbl_dsp_set_offset", Vec3(0));
}

void FlowDirection(BehaviorTable& table, const EffectKind&) {
    AddSettable(table, "Flow Direction", "SetFlowDirection", Gui::Angle, "lbl_dsp_flow_dir", "lbl_dsp_set_flow_dir",
                90.0f);
}

void Width(BehaviorTable& table, const EffectKind&) {
    AddSettable(table, "Width", "SetWidth", Gui::Slider, "lbl_dsp_width", "lbl_dsp_set_width", 8.0f);
}

void Size(BehaviorTable& table, const EffectKind&) {
    // The number is multiplied by the kind's sizeScale and the object's own z scale. With the
    // default of 100 and an object scale of 1, a sizeScale of 0.01 gives a scale of 1, and 0.1
    // gives 10.
    table.AddProperty("Size", Gui::LargeSlider, "lbl_dsp_particle_size", 100.0f);
    table.AddAction("SetSize", &WParticleBaseBehavior::SetSize, Gui::LargeSlider, "lbl_dsp_set_particle_size", 100.0f);
}

void DepthIndex(BehaviorTable& table, const EffectKind&) {
    // Though hidden, it matters: a change of it makes the effect work out its sorting order again.
    table.AddProperty("Depth Index", Gui::Text, "lbl_dsp_depth", "unset").In("Position").Hidden();
}

void SortOrder(BehaviorTable& table, const EffectKind&) {
    // The type is spelled out because the literal would make T a const char*.
    // UpdateSortOrderFromSprite compares with these two texts and leaves the order alone for any
    // other, so both places must agree.
    AddSettable<std::string>(table, "SortOrder", "SetSortOrder", Gui::List, "lbl_dsp_visual_order",
                             "lbl_dsp_set_visual_order", "In Front", WOptions::List({"Behind", "In Front"}));
}

void Glow(BehaviorTable& table, const EffectKind&) {
    table.AddProperty("Glow", Gui::Bool, "lbl_dsp_glow", false);
}

void Tint(BehaviorTable& table, const EffectKind&) {
    // EmitterDesign registers "Color" as well, so a kind lists one or the other. The same goes for
    // NumberOfParticles and Glow.
    AddSettable(table, "Color", "SetColor", Gui::Color, "lbl_dsp_color", "lbl_dsp_set_color", Color::White());
}

void NumberOfParticles(BehaviorTable& table, const EffectKind&) {
    AddSettable(table, "Number Of Particles", "SetNumberOfParticles", Gui::Slider, "lbl_dsp_num_part",
                "lbl_dsp_set_num_part", 50.0f);
}

void Intensity(BehaviorTable& table, const EffectKind&) {
    table.AddProperty("Intensity", Gui::Slider, "lbl_dsp_intencity", 1.0f);
    table.AddAction("SetIntensity", Sets<float>("Intensity"), Gui::Slider, "lbl_dsp_set_intencity");
}

void Duration(BehaviorTable& table, const EffectKind&) {
    AddDuration(table, "lbl_dsp_duration", "lbl_dsp_set_duration");
}

void DurationInEnglish(BehaviorTable& table, const EffectKind&) {
    AddDuration(table, "Duration (s)", "Set Duration");
}

void Frequency(BehaviorTable& table, const EffectKind&) {
    // The property starts from a float while the action sets an int, so AddSettable, which has one
    // type for both, does not fit.
    table.AddProperty("Frequency", Gui::Number, "lbl_dsp_frequency", 3.0f);
    table.AddAction("SetFrequency", Sets<int>("Frequency"), Gui::Number, "lbl_dsp_set_frequency", 3.0f);
}

void EmitterDesign(BehaviorTable& table, const EffectKind&) {
    constexpr Color defaultColor{0, 0, 1, 1};
    AddSettable(table, "Affected By Gravity", "SetAffectedByGravity", Gui::Bool, "lbl_dsp_gravity_part",
                "lbl_dsp_set_gravity_part", false);
    AddSettable(table, "Color", "SetColor", Gui::Color, "lbl_dsp_starting_color", "lbl_dsp_set_starting_color",
                defaultColor);
    // Property and action use different editors here, and AddSettable takes a single one for both.
    // The default equals that of the starting color.
    table.AddProperty("Ending Color", Gui::ToggleParticlesColor, "lbl_dsp_ending_color_part", defaultColor);
    table.AddAction("SetEndingColor", Sets<Color>("Ending Color"), Gui::Color, "lbl_dsp_set_ending_color_part",
                    defaultColor);
    // This is the size at the start, as the label key says; the size at the end is the next
    // property.
    AddSettable(table, "Size Of Particles", "SetSizeOfParticles", Gui::Slider, "lbl_dsp_starting_size_part",
                "lbl_dsp_set_starting_size_part", 8.0f);
    AddSettable(table, "Ending Size Of Particles", "SetEndingSizeOfParticles", Gui::Slider, "lbl_dsp_ending_size_part",
                "lbl_dsp_set_ending_size_part", 15.0f);
    AddSettable(table, "Lifetime Of Particles", "SetLifetimeOfParticles", Gui::Slider, "lbl_dsp_lifetime_part",
                "lbl_dsp_set_lifetime_part", 59.0f);
    AddSettable(table, "Number Of Particles", "SetNumberOfParticles", Gui::Slider, "lbl_dsp_num_part",
                "lbl_dsp_set_num_part", 9.0f);
    AddSettable(table, "Speed Of Particles", "SetSpeedOfParticles", Gui::Slider, "lbl_dsp_speed_part",
                "lbl_dsp_set_speed_part", 33.0f);
    AddSettable(table, "Emission Arc Size", "SetEmissionArcSize", Gui::Slider, "lbl_dsp_emission_arc_size",
                "lbl_dsp_set_emission_arc_size", 3.0f);
    AddSettable(table, "Glow", "SetGlow", Gui::Bool, "lbl_dsp_glow_part", "lbl_dsp_set_glow_part", false);
}

}  // namespace zelto::EffectSettings
