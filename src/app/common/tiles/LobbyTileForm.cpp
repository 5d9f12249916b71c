/*
 * Gives a lobby tile its cover and its size. The form, which is wide, small, mini or full, comes
 * from tags in the competition's name or from a size word; the tile is then fitted to the width of
 * the list's viewport, and its mask, background, cost text and details follow from that. Covers
 * load separately and reach the tile through a callback.
 */
#include "app/common/tiles/LobbyTileForm.h"

#include "content/Pictures.h"
#include "platform/core/Strings.h"
#include "server/rest/ApiConsts.h"

namespace zelto {
namespace {

using ZeltoBuilder::AssetGroup;

constexpr float kFramedWidth = 0.9f;
constexpr float kSmallHeight = 0.5f;
constexpr float kMiniHeight = 0.25f;
constexpr float kCostTextOffset = -0.0625f;
constexpr double kSettleSeconds = 0.1;

}  // namespace

void LobbyTileForm::Describe(Fields<LobbyTileForm>& layout) {
    layout.Required("background", &LobbyTileForm::background);
    layout.Optional("maskImage", &LobbyTileForm::maskImage);
    layout.Optional("costTextTransform", &LobbyTileForm::costTextTransform);
    layout.Optional("fullSizeOnly", &LobbyTileForm::fullSizeOnly);
    layout.Optional("maskNoWideSprite", &LobbyTileForm::maskNoWideSprite);
    layout.Optional("maskNoWidePaddingsLeftTop", &LobbyTileForm::maskNoWidePaddingsLeftTop);
    layout.Optional("maskNoWidePaddingsRightBottom", &LobbyTileForm::maskNoWidePaddingsRightBottom);
    layout.Optional("autoUpdateBackgroundSize", &LobbyTileForm::autoUpdateBackgroundSize);
}

std::string LobbyTileForm::WithoutFormTags(std::string name) {
    for (const std::string_view tag : {WIDE_TILE_TAG, SMALL_TILE_TAG, MINI_TILE_TAG}) {
        name = Strings::Replace(name, tag, "");
    }
    return name;
}

void LobbyTileForm::OnCreate() {
    const Vec2 startSize = GetRect().Size();
    // The proportions come from the size in the layout, before any fitting changes it. A layout
    // without a size leaves the aspect as it was, which also avoids dividing by zero.
    if (startSize.x > 0 && startSize.y > 0) aspect = startSize.x / startSize.y;
    // Remembered because UpdateMask overwrites the radii when the tile is wide.
    if (maskImage) maskNoWideRadii = maskImage->Radii();
}

std::string LobbyTileForm::CoverAddress(const ZeltoBuilder::ApiDataWexor& wexor) {
    // Only the file name is kept: "covers/a.png" becomes "a.png" under the AWS address. A url that
    // is empty or ends in a slash gives an empty address.
    const std::string file = Strings::Split(wexor.header.imageUrl, '/').back();
    return file.empty() ? "" : ZeltoBuilder::ApiConsts::AwsUrl() + file;
}

void LobbyTileForm::PrefetchCovers(const std::vector<std::shared_ptr<ZeltoBuilder::ApiDataWexor>>& wexors) {
    for (const auto& wexor : wexors) {
        if (wexor) Pictures::Prefetch(CoverAddress(*wexor), AssetGroup::kProjectPreview);
    }
}

Task<> LobbyTileForm::LoadGraphics(const ZeltoBuilder::ApiDataWexor& wexor, OnLoad onLoad) {
    // Address and id are worked out here, before LoadCover first waits, so the record need not
    // outlive this call.
    return LoadCover(CoverAddress(wexor), wexor.header.url, std::move(onLoad));
}

Task<> LobbyTileForm::LoadCover(std::string address, std::string id, OnLoad onLoad) {
    // Even a cover in memory must not arrive before the caller has filled the tile.
    co_await NextFrame();
    const TexturePtr texture = co_await Pictures::Load(address, AssetGroup::kProjectPreview);
    // The id goes along so that the callback can tell which competition the cover was requested
    // for.
    onLoad(id, *this, texture);
}

void LobbyTileForm::ApplyGraphics(SpritePtr sprite) {
    if (!sprite) return;
    background->SetSprite(std::move(sprite));
    // White leaves the picture untinted, whatever colour the empty background had.
    background->SetColor(Color::White());
}

void LobbyTileForm::ApplyForm(ZeltoBuilder::ApiDataWexor& wexor) {
    const std::string& name = wexor.header.name;
    // The tags must be read before SetName gives the header a name without them.
    wide = Strings::Contains(name, WIDE_TILE_TAG);
    small = Strings::Contains(name, SMALL_TILE_TAG);
    mini = Strings::Contains(name, MINI_TILE_TAG);
    wexor.header.SetName(WithoutFormTags(name));
    UpdateSizeDelay();
}

void LobbyTileForm::ApplyForm(std::string_view size) {
    // This way a tile is never wide, and any word other than "small" or "mini" means full size.
    wide = false;
    small = size == "small";
    mini = size == "mini";
    UpdateSizeDelay();
}

Task<> LobbyTileForm::UpdateSizeDelay() {
    FitToList();
    // The second fit catches a layout that settles only after the first. It waits in real time, so
    // a paused game does not hold it up.
    co_await RealSeconds(kSettleSeconds);
    FitToList();
}

void LobbyTileForm::FitToList() {
    if (!IsActiveAndEnabled() || grid) return;
    const RectTransform* content = GetRect().ParentRect();
    RectTransform* viewport = content ? content->ParentRect() : nullptr;
    if (!viewport) return;
    // Rebuilt from the scroll area down, so that the viewport's width is current when it is read.
    if (RectTransform* scrollArea = viewport->ParentRect()) scrollArea->RebuildLayout();
    UpdateSize(viewport->Width());
}

void LobbyTileForm::UpdateSize(float widthContent) {
    if (!GetNode().IsActiveInHierarchy() || grid) return;
    const float width = wide ? widthContent : kFramedWidth * widthContent;
    // In a viewport 1000 wide with an aspect of 1.5, a framed tile is 900 by 600, a small one 900
    // by 300 and a mini one 900 by 150. Mini wins if both flags are set.
    const float height = width / aspect * (mini ? kMiniHeight : small ? kSmallHeight : 1);
    GetRect().SetSize({width, height});
    if (maskImage) UpdateMask();
    if (autoUpdateBackgroundSize) UpdateBackgroundSize(width, height);
    if (costTextTransform) {
        costTextTransform->SetAnchoredPosition({costTextTransform->AnchoredPosition().x, width * kCostTextOffset});
    }
    for (const Ref<Node>& detail : fullSizeOnly) detail->SetActive(!small && !mini);
}

void LobbyTileForm::UpdateMask() {
    // A wide tile runs from edge to edge, so it drops the frame's sprite and paddings; any other
    // gets back those from the layout.
    maskImage->SetSprite(wide ? nullptr : maskNoWideSprite);
    maskImage->SetRadii(wide ? CornerRadii() : maskNoWideRadii);
    const Vec2 leftTop = wide ? Vec2(0) : maskNoWidePaddingsLeftTop;
    const Vec2 rightBottom = wide ? Vec2(0) : maskNoWidePaddingsRightBottom;
    // Offsets run from the lower left corner to the upper right, so right and top are negated:
    // paddings of 8, 12 and 10, 14 become (8, 14) and (-10, -12).
    maskImage->GetRect().SetOffsets({leftTop.x, rightBottom.y}, {-rightBottom.x, -leftTop.y});
}

void LobbyTileForm::UpdateBackgroundSize(float width, float height) {
    // A square on the longer side covers the tile in every form: 900 by 300 gets a background of
    // 900 by 900.
    background->GetRect().SetSize(Vec2(std::max(width, height)));
}

}  // namespace zelto
