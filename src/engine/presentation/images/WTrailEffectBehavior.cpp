/*
 * Draws a trail with a renderer on a holder node of its own. PropertyUpdated carries the
 * properties over to that renderer, while StartAfresh wipes the trail and matches its sorting
 * order to the object's when a run is switched on or off or the object leaves its pool. Both rely
 * on BehaviorSetup having made the renderer.
 */
#include "engine/presentation/images/WTrailEffectBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/Prefabs.h"
#include "engine/presentation/WDrawnBehavior.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/TrailRenderer.h"

namespace zelto {
namespace {

constexpr Color kRed{1, 0, 0, 1};
/// Along z: among things of one sorting order, the trail is drawn before its object.
constexpr float kBehind = 0.0005f;

}  // namespace

void WTrailEffectBehavior::Describe(BehaviorTable& table) {
    table.Identity("Trail Effect", BehaviorAttribute::Effects | BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Trail Effect", "Behaviors/b_trail.png");
    table.AddProperty("Color", Gui::Color, "lbl_dsp_color", kRed);
    table.AddAction("SetColor", Sets<Color>("Color"), Gui::Color, "lbl_dsp_set_color", kRed);
    table.AddProperty("Length", Gui::Slider, "lbl_dsp_lenght", 50.0f);
    table.AddAction("SetLength", Sets<float>("Length"), Gui::Slider, "lbl_dsp_set_length", 50.0f);
    table.AddProperty("Start Width", Gui::Slider, "lbl_dsp_start_width", 100.0f);
    table.AddAction("SetStartWidth", Sets<float>("Start Width"), Gui::Slider, "lbl_dsp_set_start_width", 100.0f);
    table.AddProperty("End Width", Gui::Slider, "lbl_dsp_end_width", 0.0f);
    table.AddAction("SetEndWidth", Sets<float>("End Width"), Gui::Slider, "lbl_dsp_set_end_width", 0.0f);
    table.AddProperty("Glow", Gui::Bool, "lbl_dsp_glow", false);
}

void WTrailEffectBehavior::BehaviorSetup() {
    Node& trail = Prefabs::HolderOf(*this);
    trail.SetLocalPosition({0, 0, kBehind});
    trailRenderer = trail.GetOrAddComponent<TrailRenderer>();
    trailRenderer->SetSortingLayer(SortingLayer::Foreground);
    trailRenderer->SetEndColor(Color::White().WithAlpha(0));
}

void WTrailEffectBehavior::OnBehaviorDestroyed() {
    // The trail's node is removed together with the behaviour; the check covers a behaviour
    // destroyed before its setup.
    if (trailRenderer) trailRenderer->GetNode().Destroy();
}

void WTrailEffectBehavior::StartAfresh() {
    // Without this, an object taken from the pool could draw a streak from its old place to its
    // new one.
    trailRenderer->Clear();
    if (const auto* drawn = GetComponent<WDrawnBehavior>()) {
        // A drawn object that has no order yet counts as 0.
        trailRenderer->SetSortingOrder(WDrawnBehavior::SortingOrderOf(*drawn).value_or(0));
    }
}

void WTrailEffectBehavior::PropertyUpdated(WName name) {
    if (name == "Color") trailRenderer->SetTint(GetColor(name));
    if (name == "Length") trailRenderer->SetLifetime(GetFloat(name) / 100);
    if (name == "Start Width") trailRenderer->SetStartWidth(WidthOf(name));
    if (name == "End Width") trailRenderer->SetEndWidth(WidthOf(name));
    if (name == "Glow") ApplyGlow();
}

float WTrailEffectBehavior::WidthOf(WName property) const {
    const auto* drawn = GetComponent<Drawable>();
    // Without a Drawable or its bounds, the size counts as 1, so a width of 5 gives 0.5 units. For
    // a text of 4 by 2 units, the same 5 gives 4 * 5 / 10 = 2 units.
    const Vec2 size = drawn && drawn->LocalBounds() ? drawn->WorldBounds().Size() : Vec2(1);
    return std::max(size.x, size.y) * GetFloat(property) / 10;
}

void WTrailEffectBehavior::ApplyGlow() {
    const bool glows = GetBool("Glow");
    const SpritePtr picture = Sprite::Load(glows ? "Materials/Swoosh01" : "Materials/particle01");
    // If the picture cannot be loaded, the trail is left without a texture.
    trailRenderer->SetTexture(picture ? picture->GetTexture() : nullptr);
    // Additive blending brightens what lies behind the trail, which gives the glow; alpha blending
    // covers it.
    trailRenderer->SetBlend(glows ? Blend::Additive : Blend::Alpha);
}

}  // namespace zelto
