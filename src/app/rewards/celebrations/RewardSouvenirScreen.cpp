/*
 * Shows the souvenir just won above the whole collection, loading pictures one at a time. Init
 * clears the screen and starts Fill, whose task is kept in `filling` so that a new Init or the
 * closing of the window can stop it midway.
 */
#include "app/rewards/celebrations/RewardSouvenirScreen.h"

#include "app/rewards/items/ArcadeItemUtils.h"
#include "app/rewards/items/RewardSouveinerItem.h"
#include "content/library/ResourceManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {

void RewardSouvenirScreen::Describe(Fields<RewardSouvenirScreen>& layout) {
    layout.Required("unlockedSouvenirNameText", &RewardSouvenirScreen::unlockedSouvenirNameText);
    layout.Required("unlockedSouvenirImage", &RewardSouvenirScreen::unlockedSouvenirImage);
    layout.Required("souvenirTemplate", &RewardSouvenirScreen::souvenirTemplate);
    layout.Required("souvenirParent", &RewardSouvenirScreen::souvenirParent);
    layout.Handler("OnButtonAwesomeClicked", &RewardSouvenirScreen::OnButtonAwesomeClicked);
}

void RewardSouvenirScreen::Init(const Json& unlockedSouvenir, const Json& souvenirs) {
    Clear();
    filling = Fill(unlockedSouvenir["item"].AsString(), souvenirs);
}

void RewardSouvenirScreen::OnDisable() {
    Clear();
}

void RewardSouvenirScreen::Clear() {
    // Stopped first, or the task could put back a picture or add a row after the clearing.
    filling.Stop();
    unlockedSouvenirImage->SetSprite(nullptr);
    souvenirParent->DestroyChildren();
}

// Both arguments are copies, since the task goes on after Init has returned.
Task<> RewardSouvenirScreen::Fill(std::string unlockedItem, Json souvenirs) {
    unlockedSouvenirNameText->SetText(ArcadeItemUtils::GetLocalizedName(unlockedItem));
    const SpritePtr unlockedPicture = co_await ResourceManager::GetArcadeItemSpriteAsync(unlockedItem);
    unlockedSouvenirImage->SetSprite(unlockedPicture);

    for (const Json& souvenir : souvenirs.Items()) {
        const std::string item = souvenir["item"].AsString();
        // Waiting for each picture in turn makes the rows follow the order of `souvenirs`.
        const SpritePtr picture = co_await ResourceManager::GetArcadeItemSpriteAsync(item);
        // The souvenir just won counts as owned even if the config does not list it yet, so its
        // row is never grey here.
        const bool owned = item == unlockedItem || GamesparksConfigUpdater::I().HasSouvenir(item);
        souvenirTemplate.Instantiate<RewardSouveinerItem>(*souvenirParent)
            .Init(ArcadeItemUtils::GetLocalizedName(item), picture, owned);
    }
}

void RewardSouvenirScreen::OnButtonAwesomeClicked() {
    QXL_WindowManager::I().CloseWindow(onClose, {}, WindowNames::kRewardSouvenirScreen, false, false);
}

}  // namespace zelto
