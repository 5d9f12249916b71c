#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/layout/Fields.h"
#include "platform/widgets/Image.h"
#include "server/records/ApiDataWexor.h"

namespace zelto {

/// The cover and the size of a tile. The tile's layout gives it a `size`, whose proportions it keeps while its width
/// follows the list: the tile lies in a content node, in a viewport, in a scroll area.
class LobbyTileForm final : public Widget {
public:
    /// The texture is null when the cover could not be had.
    using OnLoad = std::function<void(const std::string& id, LobbyTileForm& form, const TexturePtr& texture)>;

    static constexpr std::string_view WIDE_TILE_TAG = "[wide]";
    static constexpr std::string_view SMALL_TILE_TAG = "[small]";
    static constexpr std::string_view MINI_TILE_TAG = "[mini]";

    static void Describe(Fields<LobbyTileForm>& layout);
    static std::string WithoutFormTags(std::string name);
    /// Where the cover of a competition's tile is downloaded from; empty when it has none.
    static std::string CoverAddress(const ZeltoBuilder::ApiDataWexor& wexor);
    /// Starts fetching the covers of tiles of these competitions, ahead of the tabs that will show them.
    static void PrefetchCovers(const std::vector<std::shared_ptr<ZeltoBuilder::ApiDataWexor>>& wexors);

    /// These call `onLoad` once, never inside the call, unless the tile is destroyed first. The id is the competition's
    /// url, or the address.
    Task<> LoadGraphics(const ZeltoBuilder::ApiDataWexor& wexor, OnLoad onLoad);
    Task<> LoadGraphics(const std::string& url, OnLoad onLoad) { return LoadCover(url, url, std::move(onLoad)); }
    /// Null leaves the picture that the layout gave it.
    void ApplyGraphics(const TexturePtr& texture) { ApplyGraphics(Sprite::Create(texture)); }
    void ApplyGraphics(SpritePtr sprite);
    const SpritePtr& Cover() const { return background->GetSprite(); }

    /// Takes the form that the tags in the name ask for, and removes them from it.
    void ApplyForm(ZeltoBuilder::ApiDataWexor& wexor);
    /// From a banner's "size": "small", "mini", or anything else for the normal form.
    void ApplyForm(std::string_view size);

    /// Sizes the tile for its list, now and once more when the list has settled.
    Task<> UpdateSizeDelay();
    /// Does nothing while the tile is not shown, or is in a grid.
    void UpdateSize(float widthContent);
    /// Makes the cover the square that covers that size.
    void UpdateBackgroundSize(float width, float height);

    /// Whether a store grid holds the tile, and so sizes it.
    bool Grid() const { return grid; }
    void SetGrid(bool value) { grid = value; }

private:
    void OnCreate() override;
    void OnEnable() override { UpdateSizeDelay(); }

    Task<> LoadCover(std::string address, std::string id, OnLoad onLoad);
    void FitToList();
    void UpdateMask();

    Ref<Image> background;
    /// The frame that clips the cover; the wide form has none. It and the two below may be absent.
    Ref<Image> maskImage;
    Ref<RectTransform> costTextTransform;
    /// What the small and mini forms have no room for.
    std::vector<Ref<Node>> fullSizeOnly;
    SpritePtr maskNoWideSprite;
    CornerRadii maskNoWideRadii;
    Vec2 maskNoWidePaddingsLeftTop{0}, maskNoWidePaddingsRightBottom{0};
    bool autoUpdateBackgroundSize = true;

    /// The layout's width over its height.
    float aspect = 1;
    bool wide = false, small = false, mini = false;
    bool grid = false;
};

}  // namespace zelto
