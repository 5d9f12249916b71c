/*
 * Fills one banner from its JSON document. Texts, link and countdown are set at once, while the
 * container stays hidden until the cover has loaded, and for good if the load yields nothing. A
 * tap follows the link and hides the whole item.
 */
#include "app/lobby/arcade/ArcadeBannerItem.h"

#include "app/lobby/tiles/TileLinks.h"
#include "content/Pictures.h"
#include "platform/widgets/AspectRatioFitter.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {

void ArcadeBannerItem::Describe(Fields<ArcadeBannerItem>& layout) {
    layout.Required("container", &ArcadeBannerItem::container);
    layout.Required("spinner", &ArcadeBannerItem::spinner);
    layout.Required("aspectRatioFitter", &ArcadeBannerItem::aspectRatioFitter);
    layout.Required("coverImage", &ArcadeBannerItem::coverImage);
    layout.Required("titleText", &ArcadeBannerItem::titleText);
    layout.Required("descriptionText", &ArcadeBannerItem::descriptionText);
    layout.Handler("OnBannerClick", &ArcadeBannerItem::OnBannerClick);
    layout.Handler("OnButtonCloseClick", &ArcadeBannerItem::OnButtonCloseClick);
}

void ArcadeBannerItem::FillFromDocument(const Json& banner) {
    container->SetActive(false);
    titleText->SetText(banner["title"].AsString());
    descriptionText->SetText(banner["description"].AsString());
    link = banner["link"].AsString();
    StartCountdown(banner);
    // A banner can be filled again while its earlier cover is still on the way. Without the stop,
    // that cover could arrive last and replace the new one.
    loading.Stop();
    loading = LoadCover(banner["coverURL"].AsString());
}

Task<> ArcadeBannerItem::LoadCover(std::string address) {
    const TexturePtr cover = co_await Pictures::Load(address, ZeltoBuilder::AssetGroup::kProjectPreview);
    if (!cover) co_return;
    // A cover of 1200 by 400 gives a ratio of 3. One without height would divide by zero, so the
    // former ratio stays.
    if (cover->Height() > 0) {
        aspectRatioFitter->SetAspectRatio(static_cast<float>(cover->Width()) / static_cast<float>(cover->Height()));
    }
    coverImage->SetSprite(Sprite::Create(cover));
    container->SetActive(true);
}

void ArcadeBannerItem::OnBannerClick() {
    TileLinks::Follow(link, spinner);
    SetActive(false);
}

}  // namespace zelto
