#include "engine/presentation/controls/WButtonBehavior.h"

#include "content/library/FontManager.h"
#include "engine/core/BehaviorTable.h"
#include "engine/core/WUtils.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

namespace zelto {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kTweenSeconds = 0.1f;
/// Suits the picture's corners to a button of the default height.
constexpr float kSliceScale = 0.7f;

}  // namespace

void WButtonBehavior::Describe(BehaviorTable& table) {
    DescribeIdentity(table, "Button", "GUIElements/B_UIbutton.png");
    table.AddProperty("Button Color", Gui::Color, "lbl_dsp_button_color", Color::White());
    DescribeCaption(table, "New Button");
    table.AddProperty("Size", Gui::Vector3, "lbl_dsp_size", Vec3(200, 50, 0));
    DescribeDepth(table);
}

void WButtonBehavior::BehaviorSetup() {
    BuildCanvas("ButtonCanvas");
    canvas->SetRaycaster(false);  // Touches come through the object's collider.
    image = frame->GetNode().GetOrAddComponent<Image>();
    image->SetFit(ImageFit::Sliced);
    image->SetSliceScale(kSliceScale);
    image->SetSprite(ZeltoBuilder::FontManager::I().defaultButton);
}

void WButtonBehavior::ApplyProperty(WName name) {
    WControlBehavior::ApplyProperty(name);
    if (name == "Button Color") image->SetColor(GetColor(name));
    if (name == "Size" && WUtils::IsFinite(GetVector3(name))) SetFrameSize(GetVector3(name));
}

void WButtonBehavior::RuntimeToggledLogic() {
    tween.Stop();
    onUpScale = GetNode().LocalScale();
}

void WButtonBehavior::OnPointerDown(const PointerEvent&) {
    if (!behaviorRunning) return;
    ButtonDown();
    Play();
}

void WButtonBehavior::OnPointerUp(const PointerEvent&) {
    if (behaviorRunning) ButtonUp();
}

void WButtonBehavior::ButtonDown() {
    GetNode().SetLocalScale(onUpScale);
    TweenTo(onUpScale * kPressedScale);
}

void WButtonBehavior::TweenTo(Vec3 scale) {
    tweenStartingScale = GetNode().LocalScale();
    tweenTargetScale = scale;
    if (!tween.IsRunning()) tween = ScaleTween();
}

Routine WButtonBehavior::ScaleTween() {
    for (float elapsed = 0; elapsed < kTweenSeconds; elapsed += Time::Delta()) {
        GetNode().SetLocalScale(Lerp(tweenStartingScale, tweenTargetScale, elapsed / kTweenSeconds));
        co_await NextFrame();
    }
    GetNode().SetLocalScale(tweenTargetScale);
}

}  // namespace zelto
