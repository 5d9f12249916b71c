#pragma once

#include <string>
#include <vector>

#include "app/common/tiles/TileTab.h"

namespace zelto {

class ArcadeBannerItem;
class ArcadeTabHead;
class Label;
class ScrollView;

/// The player's current mission: its head, a tile for each stage, and the arcade's banners.
class ArcadeTab final : public TileTab {
public:
    static void Describe(Fields<ArcadeTab>& layout);

    void SubscribeToUpdateEvents() override;
    void UnsubscribeToUpdateEvents() override;
    /// Called when the tab is chosen. The list stays where the player left it.
    void ScrollToCurrentStage() {}

private:
    struct Banner {
        std::string bannerRef;
        /// Gone once its time is up.
        Ref<ArcadeBannerItem> item;
    };

    void OnEnable() override;
    void BuildTiles() override;

    void CreateTile(const Json& stage);
    void InitBanners();
    ArcadeBannerItem& BannerOf(const std::string& bannerRef);
    /// Announces the collector of free tokens, once, when the player has left level 1.
    Routine WaitOnEnable();

    void OnCurrentMissionChanged();
    void OnArcadeConfigUpdate() { Init({}); }
    void ScrollToTop();
    void OnButtonMissionHeadClicked();

    Template tileTemplate, bannerTemplate;
    Ref<ScrollView> scrollRect;
    Ref<ArcadeTabHead> tabHead;
    Ref<Label> toUpButtonText;
    Ref<Node> bannerContent, emptyNotice;
    /// In the order in which they first appeared.
    std::vector<Banner> banners;
};

}  // namespace zelto
