#include "engine/presentation/controls/WControlBehavior.h"

#include "content/library/AudioManager.h"
#include "engine/core/BehaviorTable.h"
#include "engine/core/Prefabs.h"
#include "engine/core/WUtils.h"
#include "engine/presentation/labels/SceneText.h"
#include "platform/widgets/Canvas.h"

namespace zelto {
namespace {

constexpr float kCanvasScale = 0.5f;
constexpr float kInitialFontSize = 2;

}  // namespace

void WControlBehavior::DescribeCaption(BehaviorTable& table, const char* text) {
    const auto sounds = WOptions::List(ZeltoBuilder::AudioManager::I().SoundNames());
    table.AddProperty("Text", Gui::Text, "lbl_dsp_text", text);
    table.AddProperty("Text Color", Gui::Color, "lbl_dsp_text_color", Color::Black());
    table.AddProperty("Font Size", Gui::Number, "lbl_dsp_font_size", 20);
    table.AddAction("SetFontSize", Sets<float>("Font Size"), Gui::Number, "lbl_dsp_set_font_size", 20);
    table.AddProperty("Touch Sound", Gui::List, "lbl_dsp_touch_sound", "None", sounds);
}

void WControlBehavior::BuildCanvas(std::string_view name) {
    Node& canvasNode = Prefabs::FindOrMake(GetNode(), name);
    canvasNode.SetLocalScale(Vec3(kCanvasScale));
    canvas = canvasNode.GetOrAddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetSortingLayer(SortingLayer::Foreground);
    canvas->GetRect().SetSize(Vec2(1));

    Node& frameNode = Prefabs::FindOrMake(canvasNode, "Sprite");
    frameNode.SetLocalScale(kWidgetScale);
    frame = RectTransform::Of(frameNode);

    Node& labelNode = Prefabs::FindOrMake(frameNode, "Label");
    labelNode.SetLocalScale(Vec3(1 / kWidgetScale.x));
    label = labelNode.GetOrAddComponent<WorldLabel>();
    SceneText::SetUp(*label, kInitialFontSize);
}

void WControlBehavior::ApplyProperty(WName name) {
    if (name == "Text") label->SetText(WUtils::WithoutCaret(PropertyValue(name).ToText()));
    if (name == "Text Color") SceneText::SetColors(*label, GetColor(name), GetColor(name));
    if (name == "Font Size") SceneText::ApplyFontSize(*label, PropertyValue(name));
    if (name == "Touch Sound") sound = ZeltoBuilder::AudioManager::I().GetSoundByName(GetText(name));
}

void WControlBehavior::ApplySortingOrder(int order) {
    canvas->SetSortingOrder(order);
    label->SetSortingOrder(order + 1);
}

void WControlBehavior::SetFrameSize(Vec2 size) {
    frame->SetSize(size);
    ReportDrawnSize(Vec3(size, 0) * kWidgetScale * kCanvasScale);
}

void WControlBehavior::Play() const {
    if (behaviorRunning) PlaySound(sound);
}

void WControlBehavior::PlaySound(const AudioClipPtr& clip) {
    ZeltoBuilder::AudioManager::I().Play(clip);
}

}  // namespace zelto
