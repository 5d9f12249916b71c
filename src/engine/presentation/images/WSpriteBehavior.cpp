/*
 * Adds rules, a depth along z and a loader for still pictures to WImageBehavior. The inherited
 * SetSprite decides when an asset is needed and then calls RequestAsset, which passes the request
 * to AssetsManager.
 */
#include "engine/presentation/images/WSpriteBehavior.h"

#include "content/AssetsManager.h"
#include "engine/core/BehaviorTable.h"
#include "engine/core/WConstants.h"

namespace zelto {

void WSpriteBehavior::Describe(BehaviorTable& table) {
    table.Identity("Sprite", BehaviorAttribute::ObjectBase, {2, 1, 0});
    table.AddCategoryIcon("Appearance", "Behaviors/Appearance.png");
    table.Category("Appearance");
    table.AddProperty("Image", Gui::Sprite, "lbl_dsp_image", "change");
    table.AddProperty("SpriteUUID", Gui::Text, "SpriteUUID").Hidden();
    DescribeImageOpacity(table);
    DescribeColor(table, Color::White());
    DescribeDepth(table, "unset");
    DescribeFlips(table);
    table.AddCondition("OpacityLessThan", IsBelow("Opacity"), Gui::Slider, "lbl_dsp_opacity_ls");
    table.AddCondition("OpacityGreaterThan", IsAbove("Opacity"), Gui::Slider, "lbl_dsp_opacity_gr");
    table.AddCondition("IsHorizontallyFlipped", Equals<bool>("Flipped Horizontally"), Gui::Bool, "lbl_dsp_horiz_flip");
    table.AddCondition("IsVerticallyFlipped", Equals<bool>("Flipped Vertically"), Gui::Bool, "lbl_dsp_vert_flip");
    table.AddProperty("Image Orientation", Gui::Angle, "lbl_dsp_image_orient", 0.0f);
    // Writes "Image", which is separate from "SpriteUUID", the property that names the asset to
    // load.
    table.AddFallback("SetImage", [](WBehavior& self, const std::string& name) {
        self.SetProperty("Image", name);
        return WValue();
    });
}

void WSpriteBehavior::ApplySortingOrder(int order) {
    WImageBehavior::ApplySortingOrder(order);
    // Keeps x and y but replaces z, so a z set elsewhere lasts only until the next change of
    // order. Order 0 gives z 0, and each further step adds kZPerDepthIndex.
    GetNode().SetLocalPosition(
        {Vec2(GetNode().LocalPosition()), static_cast<float>(order) * WConstants::kZPerDepthIndex});
}

void WSpriteBehavior::RequestAsset(const std::string& asset_uuid, bool scaleIn, bool recreateCollider) {
    ZeltoBuilder::AssetsManager::I().GetSprite({this, this}, asset_uuid, scaleIn, recreateCollider);
}

}  // namespace zelto
