/*
 * Connects the properties and rules of a GIF to a ZBGifPlayer on the node of the inherited sprite
 * renderer. RequestAsset leaves the loading to AssetsManager, and ApplyProperty passes speed and
 * looping on. Whether the GIF moves is settled anew in each LateUpdate by FollowActive.
 */
#include "engine/presentation/images/WGifBehavior.h"

#include "content/AssetsManager.h"
#include "engine/core/BehaviorTable.h"
#include "platform/graphics/SpriteRenderer.h"

namespace zelto {
namespace {

constexpr WName kSpeed = "MultiplierAnimationSpeed";

}  // namespace

void WGifBehavior::Describe(BehaviorTable& table) {
    using Self = WGifBehavior;
    const auto speeds = WOptions::Range(0, 2, 0.1f, "x");
    const auto setFrame = [](Self& self, float percent) { self.player->SetFrame(percent); };
    // The argument is the answer hoped for: with false, the condition also holds while the GIF is
    // loading or has failed.
    const auto isPlaying = [](Self& self, bool playing) {
        return (self.player->State() == ZBPlayingGifState::Playing) == playing;
    };

    table.Identity("Gif", BehaviorAttribute::ObjectBase, {2, 1, 0});
    table.AddCategoryIcon("Appearance", "Behaviors/Appearance.png");
    table.AddCategoryIcon("Gif", "Behaviors/Gif.png");
    table.Category("Appearance");
    table.AddProperty("GifUUID", Gui::Text, "GifUUID").Hidden();
    DescribeImageOpacity(table);
    DescribeFlips(table);
    DescribeColor(table, Color::White());
    table.AddProperty("Image Orientation", Gui::Angle, "lbl_dsp_image_orient", 0.0f);
    DescribeDepth(table, "unset");
    table.Category("Gif");
    table.AddProperty("MultiplierAnimationSpeed", Gui::Slider, "lbl_dsp_multiplier_animation_speed", 1.0f, speeds);
    table.AddProperty("Loop", Gui::Bool, "lbl_dsp_loop", true);
    table.AddActiveSwitch();
    table.AddAction("SetMultiplierAnimationSpeed", &Self::SetMultiplierAnimationSpeed, Gui::Slider,
                    "lbl_dsp_set_multiplier_anim_speed", 1.0f, speeds);
    table.AddAction("ChangeMultiplierAnimationSpeed", AddsWithinBounds(kSpeed), Gui::Slider,
                    "lbl_dsp_change_multiplier_anim_speed", 0.0f, WOptions::Range(-2, 2, 0.1f, "x"));
    table.AddAction("SetLoop", Sets<bool>("Loop"), Gui::Bool, "lbl_dsp_set_loop", true);
    table.AddAction("SetFrame", setFrame, Gui::Slider, "lbl_dsp_set_frame", 0.0f, WOptions::Range(0, 100, 1));
    table.AddCondition("IsPlaying", isPlaying, Gui::Bool, "lbl_dsp_is_playing");
}

void WGifBehavior::BehaviorSetup() {
    WImageBehavior::BehaviorSetup();
    player = SpriteRend().GetNode().GetOrAddComponent<ZBGifPlayer>();
    player->OverrideTimeScale = true;
    // A GIF that does not loop keeps its number past the last frame. When FollowActive starts it
    // again, ChangeFrame therefore pauses it at once instead of showing it from the beginning.
    player->ResetFrameAfterPlay = false;
}

const std::string& WGifBehavior::LastUUID() const {
    // The method returns a reference, so the text for "no id" has to outlive the call.
    static const std::string none;
    return lastUUID ? *lastUUID : none;
}

void WGifBehavior::RequestAsset(const std::string& asset_uuid, bool scaleIn, bool recreateCollider) {
    ZeltoBuilder::AssetsManager::I().GetGif({this, this}, asset_uuid, scaleIn, recreateCollider);
}

void WGifBehavior::ApplyProperty(WName name) {
    WImageBehavior::ApplyProperty(name);
    if (name == "Loop") player->Loop = GetBool(name);
    if (name == kSpeed) player->TimeScale = GetFloat(name);
}

void WGifBehavior::SetMultiplierAnimationSpeed(float speed) {
    SetProperty(kSpeed, GetProperty(kSpeed)->ClampToBounds(speed));
}

void WGifBehavior::RuntimeToggledLogic() {
    if (behaviorRunning) return FollowActive();
    player->Stop();
    // Needed besides Stop, which returns early for a GIF that is already paused and so would not
    // rewind it. It comes second because SetFrame draws only in the Stopped state.
    player->SetFrame(0);
}

void WGifBehavior::FollowActive() {
    // A GIF that finishes loading in the middle of a run is picked up by the next LateUpdate.
    if (!behaviorRunning || !player->Loaded()) return;
    GetBool("Active") ? player->Play() : player->Pause();
}

}  // namespace zelto
