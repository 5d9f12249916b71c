/*
 * Shifts the texture offset of the sprite renderers on and below the object. OnEnable starts a
 * delayed collection, and Update does nothing until that has filled the list. After that, each
 * frame either moves the offsets by a step or, outside a run or with "Active" false, sets them
 * back to zero.
 */
#include "engine/presentation/images/WScrollableTexture.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/WUtils.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

constexpr double kCollectAfterSeconds = 0.1;

}  // namespace

void WScrollableTexture::Describe(BehaviorTable& table) {
    const auto speeds = WOptions::Range(0, 10, 0.01f, "m/s");
    const WOptions directions{{"units", "degrees"}};
    const auto switches = [](bool active) { return [active](WBehavior& self) { self.SetProperty("Active", active); }; };
    const auto accelerate = [](WBehavior& self, float hundredths) {
        // The argument is in hundredths of speed gained per second: 6, applied in every frame for
        // one second, adds 0.06.
        self.SetProperty("ScrollSpeed", self.GetFloat("ScrollSpeed") + hundredths / 100 * Time::Delta());
    };

    table.Identity("Scrollable Texture", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Scrollable Texture", "Behaviors/b_scrollable.png");
    table.AddProperty("Active", Gui::Bool, "lbl_dsp_active", true);
    table.AddProperty("ScrollSpeed", Gui::Slider, "lbl_scrolltexture_speed", 0.0f, speeds);
    table.AddProperty("ScrollDirection", Gui::Angle, "lbl_scrolltexture_direction", 0.0f, directions);
    table.AddAction("ChangeScrollSpeed", Sets<float>("ScrollSpeed"), Gui::Slider, "lbl_dsp_change_scrolltexture_speed",
                    6.0f, speeds);
    table.AddAction("ChangeScrollDirection", Sets<float>("ScrollDirection"), Gui::Angle,
                    "lbl_dsp_change_scrolltexture_direction", 6.0f, directions);
    table.AddAction("StopScroll", switches(false), Gui::None, "lbl_dsp_stop_scrolltexture");
    table.AddAction("StartScroll", switches(true), Gui::None, "lbl_dsp_start_scrolltexture");
    table.AddAction("ChangeScrollSpeedOverTime", accelerate, Gui::Number, "lbl_dsp_change_srolltexture_speed_over_time",
                    6.0f);
}

void WScrollableTexture::OnEnable() {
    if (!renderers) CollectRenderers();
}

Routine WScrollableTexture::CollectRenderers() {
    co_await Seconds(kCollectAfterSeconds);
    const auto found = GetNode().GetComponentsInChildren<SpriteRenderer>();
    renderers.emplace(found.begin(), found.end());
    // One on the object's own node scrolls twice as fast.
    for (SpriteRenderer* own : GetNode().GetComponents<SpriteRenderer>()) renderers->emplace_back(own);
}

void WScrollableTexture::Update() {
    if (!renderers) return;
    const bool scrolls = behaviorRunning && GetBool("Active");
    // The frame time makes the pace independent of the frame rate: at speed 2, a frame of 0.02
    // seconds moves the picture by 0.04 of its size.
    const Vec2 step = WUtils::DirectionOf(GetFloat("ScrollDirection")) * GetFloat("ScrollSpeed") * Time::Delta();
    for (const auto& renderer : *renderers) {
        // The step is subtracted because a growing texture offset makes the picture seem to move
        // the opposite way. Renderers destroyed since the collection, or without a sprite, are
        // passed over.
        if (renderer && renderer->GetSprite()) renderer->SetUvOffset(scrolls ? renderer->UvOffset() - step : Vec2(0));
    }
}

}  // namespace zelto
