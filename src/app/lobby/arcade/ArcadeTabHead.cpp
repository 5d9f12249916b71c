/*
 * Fills the head in two stages: the texts at once, then the pictures, which a coroutine fetches
 * one after another. The running coroutine is held in `loading`, and a later Init stops it and
 * puts its own in its place, so that two missions' pictures do not mix.
 */
#include "app/lobby/arcade/ArcadeTabHead.h"

#include "app/rewards/items/ArcadeItemUtils.h"
#include "app/rewards/items/SouvenirItem.h"
#include "content/library/ResourceManager.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto {

void ArcadeTabHead::Describe(Fields<ArcadeTabHead>& layout) {
    layout.Required("missionNumberText", &ArcadeTabHead::missionNumberText);
    layout.Required("missionNameText", &ArcadeTabHead::missionNameText);
    layout.Required("missionDescriptionText", &ArcadeTabHead::missionDescriptionText);
    layout.Required("coverImage", &ArcadeTabHead::coverImage);
    layout.Required("souvenirParent", &ArcadeTabHead::souvenirParent);
    layout.Required("souvenirTemplate", &ArcadeTabHead::souvenirTemplate);
}

void ArcadeTabHead::Init(int number, const std::string& name, const std::string& story, const Json& souvenirs) {
    missionNumberText->SetText(Format(Localization::GetString("lbl_mission_number"), number));
    missionNameText->SetText(name);
    missionDescriptionText->SetText(story);
    // The earlier load has to end before the children go. Were it still running, it could add the
    // former mission's souvenirs to the emptied parent.
    loading.Stop();
    souvenirParent->DestroyChildren();
    loading = LoadPictures(number, souvenirs.Items());
}

// `souvenirs` is taken by value because the loop refers to its elements across each co_await, when
// the caller's document may be gone.
Task<> ArcadeTabHead::LoadPictures(int number, std::vector<Json> souvenirs) {
    for (const Json& souvenir : souvenirs) {
        const std::string item = souvenir["item"].AsString();
        const SpritePtr icon = co_await ResourceManager::GetArcadeItemSpriteAsync(item);
        souvenirTemplate.Instantiate<SouvenirItem>(*souvenirParent)
            .Init(icon, ArcadeItemUtils::GetLocalizedName(item), souvenir["amount"].AsInt(),
                  GamesparksConfigUpdater::I().HasSouvenir(item));
    }
    // The cover comes last, so until the souvenirs are in place coverImage keeps what it showed
    // before.
    const SpritePtr cover = co_await ResourceManager::GetMissionCoverSpriteAsync(number);
    coverImage->SetSprite(cover);
}

}  // namespace zelto
