/*
 * Opens the arcade board's window and fills it in two parts from one reply: the base class shows
 * the entries in the list and returns them, and the first of them also fill the podium slots.
 */
#include "app/competitions/leaderboards/ArcadeLeaderboardScreen.h"

#include "app/competitions/leaderboards/ArcadeLeaderboardItem.h"
#include "platform/widgets/Image.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {

void ArcadeLeaderboardScreen::Describe(Fields<ArcadeLeaderboardScreen>& layout) {
    layout.Include<ArcadeBoard>();
    layout.Required("thumbnailImage", &ArcadeLeaderboardScreen::thumbnailImage);
    layout.Required("staticItems", &ArcadeLeaderboardScreen::staticItems);
    layout.Handler("OnButtonCloseClick", &ArcadeLeaderboardScreen::OnButtonCloseClick);
}

void ArcadeLeaderboardScreen::ShowArcadeLeaderboard(const std::string& name, SpritePtr thumbnail,
                                                    const std::string& jsString) {
    // An empty reply leaves before anything is touched, so the window is neither opened nor
    // changed.
    if (jsString.empty()) return;
    Windows::Open(WindowNames::kArcadeLeaderboardScreen);
    thumbnailImage->SetSprite(std::move(thumbnail));

    const std::vector<Json> entries = ShowBoard(name, Json::Parse(jsString));
    // With 3 slots and 2 entries the third slot is hidden; entries beyond the slots appear in the
    // list alone.
    for (int slot = 0; slot < std::ssize(staticItems); ++slot) {
        const bool isTaken = slot < std::ssize(entries);
        staticItems[slot]->SetActive(isTaken);
        if (isTaken) staticItems[slot]->Init(slot + 1, entries[slot]);
    }
}

void ArcadeLeaderboardScreen::OnButtonCloseClick() {
    Windows::CloseForwards(WindowNames::kArcadeLeaderboardScreen);
}

}  // namespace zelto
