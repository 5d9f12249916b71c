/*
 * Turns an asset id and a few properties of appearance into a picture on a child node. Ids from
 * the property, from the object's arrival in the scene or from other callers meet in SetSprite,
 * which drops repeats and hands new ones to the subclass through RequestAsset. Colour and pose go
 * straight to the nodes that BehaviorSetup makes, so it has to run first. The remembered id is
 * that of the last request, which may not be on screen yet.
 */
#include "engine/presentation/images/WImageBehavior.h"

#include <cmath>
#include <numbers>

#include "engine/core/BehaviorTable.h"
#include "engine/core/Prefabs.h"
#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSavedStateManager.h"
#include "engine/core/WSprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

constexpr float kScaleInSeconds = 0.5f;
constexpr float kScaleInStart = 0.8f;

/// Eases the share of the scale-in that is still to go.
float Sample(float factor) {
    // A share of 1 gives 1, a share of 0.5 gives about 0.09 (the sine is 0.707, the rest 0.293,
    // then squared), and 0 gives 0. The growth is thus fast at first and settles gently.
    const float rest = 1 - std::sin((1 - Clamp01(factor)) * std::numbers::pi_v<float> / 2);
    return rest * rest;
}

}  // namespace

void WImageBehavior::DescribeImageOpacity(BehaviorTable& table) {
    table.AddProperty("Opacity", Gui::Slider, "lbl_dsp_opacity", 100.0f, WOptions::Range(0, 100, 1)).Dotted();
    table.AddAction("SetOpacity", Sets<float>("Opacity"), Gui::Slider, "lbl_dsp_set_opacity", 100.0f);
    table.AddAction("ChangeOpacity", AddsWithinBounds("Opacity"), Gui::Slider, "lbl_dsp_change_opacity", 1.0f,
                    WOptions::Range(-10, 10, 0.1f, "a"));
}

void WImageBehavior::DescribeFlips(BehaviorTable& table) {
    table.AddProperty("Flipped Horizontally", Gui::Bool, "lbl_dsp_flip_horiz", false);
    table.AddAction("SetFlippedHorizontally", Sets<bool>("Flipped Horizontally"), Gui::Bool, "lbl_dsp_set_flip_horiz",
                    false);
    table.AddProperty("Flipped Vertically", Gui::Bool, "lbl_dsp_flip_vert", false);
    table.AddAction("SetFlippedVertically", Sets<bool>("Flipped Vertically"), Gui::Bool, "lbl_dsp_set_flip_vert",
                    false);
}

void WImageBehavior::BehaviorSetup() {
    Node& rotationNode = Prefabs::FindOrMake(Prefabs::FindOrMake(GetNode(), "Sprite"), "Rotation");
    rotationNode.GetOrAddComponent<WSprite>();
    sprite = rotationNode.GetOrAddComponent<SpriteRenderer>();
    sprite->SetSortingLayer(SortingLayer::Foreground);
}

std::optional<std::string> WImageBehavior::AssetId() const {
    const WValue& id = PropertyValue(assetProperty);
    return id.IsNone() ? std::nullopt : std::optional(id.ToText());
}

WAssetSet WImageBehavior::AssetList() const {
    const auto id = AssetId();
    return id ? WAssetSet{{*id, assetType}} : WAssetSet{};
}

void WImageBehavior::ApplyProperty(WName name) {
    if (name == assetProperty) {
        const auto id = AssetId();
        // An absent or empty id asks for nothing here. On this path only a GIF also asks for a new
        // collider.
        if (id && !id->empty()) SetSprite(id, false, assetType == WAsset::AssetType::Gif);
    } else if (name == "Opacity" || name == "Color") {
        ApplyColor();
    } else if (name == "Image Orientation" || name == "Flipped Horizontally" || name == "Flipped Vertically") {
        ApplyPose();
    }
}

void WImageBehavior::ApplySortingOrder(int order) {
    sprite->SetSortingOrder(order);
}

void WImageBehavior::ApplyColor() {
    // A colour without a value is stored as white before FadedColor reads it.
    if (PropertyValue("Color").IsNone()) InitProperty("Color", Color::White());
    sprite->SetColor(FadedColor("Color"));
}

void WImageBehavior::ApplyPose() {
    const auto sign = [this](WName flip) { return GetBool(flip) ? -1.0f : 1.0f; };
    Node& rotationNode = sprite->GetNode();
    rotationNode.SetLocalAngle(WrapDegrees(GetFloat("Image Orientation")));
    // The flips sit on the parent, so the picture is turned first and mirrored afterwards. With a
    // horizontal flip, an orientation of 30 degrees therefore appears as a lean to the opposite
    // side.
    rotationNode.Parent()->SetLocalScale({sign("Flipped Horizontally"), sign("Flipped Vertically"), 0});
    if (const SpritePtr& shown = sprite->GetSprite()) ReportDrawnSize({shown->Size(), 1});
}

void WImageBehavior::SetSprite(const std::optional<std::string>& asset_uuid, bool scaleIn, bool recreateCollider) {
    if (asset_uuid != lastUUID) {
        InitProperty(assetProperty, asset_uuid ? WValue(*asset_uuid) : WValue());
        // Set before the request, so that a loader that answers at once already finds the new id
        // here.
        lastUUID = asset_uuid;
        RequestAsset(asset_uuid.value_or(""), scaleIn, recreateCollider);
    } else if (scaleIn == lastScaleIn) {
        if (recreateCollider) UpdateCollider();
    } else if (!behaviorRunning) {
        // The id is the same and only scaleIn differs, so the growth is played without another
        // request, and not during a run.
        ScaleIn(recreateCollider);
    }
    lastScaleIn = scaleIn;
}

void WImageBehavior::SetupPlaceholder() {
    sprite->SetSprite(Sprite::Load("Placeholder/Placeholder"));
    // Counts the property's id as already requested, so a later SetSprite with that id does not
    // load it again.
    lastUUID = AssetId();
    UpdateCollider();
}

void WImageBehavior::UpdateCollider() const {
    if (auto* base = GetComponent<WBaseBehavior>()) base->UpdateCollider();
}

void WImageBehavior::ObjectAddedToScene() {
    if (!WSavedStateManager::IsLoadingProject()) SetSprite(AssetId(), false, true);
}

void WImageBehavior::ObjectAddedToScene(const std::string& asset_uuid, const std::string&) {
    if (asset_uuid.empty() || WSavedStateManager::IsLoadingProject()) return;
    SetSprite(asset_uuid, true, true);
    // Puts the new object in front of the rest: a highest index of 7 gives "8". Widening before
    // the addition keeps the largest 32-bit index from overflowing.
    SetProperty("Depth Index", std::to_string(std::int64_t{Environment().CurrentHighestSortOrderIndex()} + 1));
}

Task<> WImageBehavior::ScaleIn(bool thenUpdateCollider) {
    for (float time = kScaleInSeconds; time > 0;) {
        time -= Time::Delta();
        // The scale runs from 0.8 to 1 as the time left falls from 0.5 seconds to 0. The last step
        // may take the time below 0, which Sample clamps, so the object ends at full size.
        GetNode().SetLocalScale(Vec3(Lerp(1.0f, kScaleInStart, Sample(time / kScaleInSeconds))));
        co_await NextFrame();
    }
    if (thenUpdateCollider) UpdateCollider();
}

}  // namespace zelto
