#pragma once

#include <string>

#include "app/common/tiles/LobbyTile.h"

namespace zelto {

class AspectRatioFitter;
class Image;
class Label;

/// A banner of the arcade tab, filled from its document. It shows once its cover has come, stays hidden after a tap,
/// and destroys itself at its end.
class ArcadeBannerItem final : public LobbyTile {
public:
    static void Describe(Fields<ArcadeBannerItem>& layout);

    LobbyTileTypes Kind() const override { return LobbyTileTypes::Banner; }
    void SetTimeout() override { GetNode().Destroy(); }

private:
    void FillFromDocument(const Json& banner) override;
    Task<> LoadCover(std::string address);
    void OnBannerClick();
    void OnButtonCloseClick() { SetActive(false); }

    Ref<Node> container, spinner;
    Ref<AspectRatioFitter> aspectRatioFitter;
    Ref<Image> coverImage;
    Ref<Label> titleText, descriptionText;
    std::string link;
    Task<> loading;
};

}  // namespace zelto
