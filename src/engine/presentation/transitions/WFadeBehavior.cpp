/*
 * Fades what is drawn on and below a node by capturing the colour of each component at the start
 * and writing back a blended alpha at each step. Sprites, widgets and labels are wrapped in the
 * same kind of function, so the tween need not tell them apart. The tween counts down: a share of
 * 1 is the captured alpha and 0 the target. On a group owner, the start of a run is passed to the
 * members' copies.
 */
#include "engine/presentation/transitions/WFadeBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/presentation/GroupMembers.h"
#include "engine/presentation/labels/SceneText.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/widgets/Graphic.h"

namespace zelto {
namespace {

/// Gives one component the colours it had, faded to an alpha but for a share of the way; nothing once it is gone.
using Fader = std::function<void(float alpha, float shareLeft)>;

Color Faded(Color start, float alpha, float shareLeft) {
    // With a start alpha of 0.8, a target of 0 and a quarter of the way left, the result is 0.8 *
    // 0.25 = 0.2.
    return start.WithAlpha(Lerp(alpha, start.a, shareLeft));
}

template <class T>
Fader FaderOf(T& component) {
    // The start colour is copied, so each step blends from the same value and not from the result
    // of the step before. The Ref lets a component vanish in the middle of a fade.
    return [target = Ref(&component), start = component.GetColor()](float alpha, float shareLeft) {
        if (target) target->SetColor(Faded(start, alpha, shareLeft));
    };
}

Fader FaderOf(WorldLabel& label) {
    // A label without a bottom colour is treated as having its top colour at both ends.
    const Color top = label.GetPaint().color, bottom = label.GetPaint().bottomColor.value_or(top);
    return [target = Ref(&label), top, bottom](float alpha, float shareLeft) {
        if (target) SceneText::SetColors(*target, Faded(top, alpha, shareLeft), Faded(bottom, alpha, shareLeft));
    };
}

std::vector<Fader> FadersUnder(Node& node) {
    std::vector<Fader> faders;
    for (auto* sprite : node.GetComponentsInChildren<SpriteRenderer>()) faders.push_back(FaderOf(*sprite));
    for (auto* widget : node.GetComponentsInChildren<Graphic>()) faders.push_back(FaderOf(*widget));
    for (auto* label : node.GetComponentsInChildren<WorldLabel>()) faders.push_back(FaderOf(*label));
    return faders;
}

}  // namespace

void WFadeBehavior::Describe(BehaviorTable& table) {
    table.Identity("Fade", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Fade", "Behaviors/b_fade.png");
    table.AddProperty("Transition", Gui::List, "lbl_dsp_transition", "Fade In",
                      WOptions::List({"Fade In", "Fade Out", "Fade To Opacity"}));
    table.AddProperty("Swing", Gui::Bool, "lbl_dsp_swing", false);
    table.AddProperty("Fade To", Gui::Slider, "lbl_dsp_fade_to", 0.0f);
    table.AddProperty("Speed", Gui::Slider, "lbl_dsp_duration", 0.5f, WOptions::Range(0.25f, 3, 0.25f, "s"));
    table.AddProperty("Fade on start", Gui::Bool, "lbl_dsp_fade_start", true);
    table.AddAction("FadeToOpacity", &WFadeBehavior::FadeToOpacity, Gui::Slider, "lbl_dsp_fade_to_opacity", 0.5f,
                    WOptions::Range(0, 1, 0.01f));
    table.AddAction("FadeIn", &WFadeBehavior::FadeIn, Gui::None, "lbl_dsp_fade_in");
    table.AddAction("FadeOut", &WFadeBehavior::FadeOut, Gui::None, "lbl_dsp_fade_out");
    WTweenBehavior::Describe(table);
}

void WFadeBehavior::RuntimeToggledLogic() {
    // An owner's list holds only the members' copies, not the owner itself, which is why the owner
    // is stopped separately below.
    const auto fades = WGroupManager::IsGroupOwner(GetNode()) ? TwinsOnGroupMembers(*this) : std::vector{this};
    if (!behaviorRunning) {
        for (WFadeBehavior* fade : fades) fade->StopTransition();
        return StopTransition();
    }
    if (!GetBool("Fade on start")) return;
    // Transition and target are read from this behaviour, so members follow the owner's settings
    // here and not their own.
    const std::string& transition = GetText("Transition");
    for (WFadeBehavior* fade : fades) {
        if (transition == "Fade In") {
            fade->FadeIn();
        } else {
            // "Fade To" is a percentage: 40 becomes an alpha of 0.4.
            fade->FadeToOpacity(transition == "Fade Out" ? 0 : GetFloat("Fade To") / 100);
        }
    }
}

void WFadeBehavior::FadeToOpacity(float alpha) {
    if (Transitioning()) return;
    auto faders = FadersUnder(GetNode());
    // With nothing to fade, no tween is started.
    if (faders.empty()) return;
    Tween([this, alpha, faders = std::move(faders)](float factor) {
        // The clamp keeps the alpha between the captured one and the target, whatever the curve
        // returns.
        const float shareLeft = Clamp01(Sample(factor));
        for (const Fader& fade : faders) fade(alpha, shareLeft);
    });
}

void WFadeBehavior::FadeIn() {
    // A share of 0 puts everything at alpha 0 at once. This must come before FadeToOpacity, which
    // captures the current colours as its starting point.
    for (const Fader& fade : FadersUnder(GetNode())) fade(0, 0);
    FadeToOpacity(1);
}

float WFadeBehavior::Sample(float factor) const {
    // The bounce curve expects elapsed time, hence 1 - factor, and its result is turned back into
    // a share left. At 0 the factor is returned untouched, so the fade ends exactly on its target.
    return factor > 0 && GetBool("Swing") ? 1 - BounceLogic(1 - factor) : factor;
}

}  // namespace zelto
