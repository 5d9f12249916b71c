/*
 * Shows a tournament's board from one reply: first the player's own entry, then the list, and last
 * the tier of each row. The tiers depend on the places that ShowBoard gives the rows, so the list
 * must be filled before them. The tournament's data is kept in members for the button that opens
 * the prize panel.
 */
#include "app/competitions/leaderboards/ArcadeTournamentLeaderboardScreen.h"

#include "app/competitions/leaderboards/ArcadeLeaderboardItem.h"
#include "app/competitions/leaderboards/TierPrizes.h"
#include "app/competitions/tournaments/PrizeExplanationPanel.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {

void ArcadeTournamentLeaderboardScreen::Describe(Fields<ArcadeTournamentLeaderboardScreen>& layout) {
    using Self = ArcadeTournamentLeaderboardScreen;
    layout.Include<ArcadeBoard>();
    layout.Required("playerItem", &Self::playerItem);
    layout.Handler("OnButtonBackClicked", &Self::OnButtonBackClicked);
    layout.Handler("OnButtonPrizeTiersClicked", &Self::OnButtonPrizeTiersClicked);
}

void ArcadeTournamentLeaderboardScreen::ShowArcadeLeaderboard(std::string ref, std::string name,
                                                              const std::string& jsString, Json tiers) {
    // Stored before the check for an empty reply, so these change even when the window is not
    // opened.
    tournamentRef = std::move(ref);
    gameName = std::move(name);
    tiersJson = std::move(tiers);
    if (jsString.empty()) return;
    Windows::Open(WindowNames::kArcadeTournamentLeaderboardScreen);

    const Json reply = Json::Parse(jsString);
    const Json own = reply["playerEntry"];
    playerItem->SetActive(!own.IsEmpty());
    playerItem->Init(own["rank"].AsInt(), own);

    ShowBoard(gameName, reply);
    // This includes the hidden rows of earlier boards, which still hold their old place.
    for (ArcadeLeaderboardItem* item : GetArcadeItems()) {
        // The cast to a reference throws std::bad_cast for any other row type, so the list's
        // template must make tournament rows.
        auto& row = dynamic_cast<ArcadeTournamentLeaderboardItem&>(*item);
        const auto tier = TierPrizes::GetTierInfo(row.Place(), tiersJson);
        tier ? row.SetTier(tier->number, tier->icon) : row.SetTierEmpty();
    }
}

void ArcadeTournamentLeaderboardScreen::OnButtonBackClicked() {
    Windows::CloseForwards(WindowNames::kArcadeTournamentLeaderboardScreen);
}

void ArcadeTournamentLeaderboardScreen::OnButtonPrizeTiersClicked() {
    OnButtonBackClicked();
    Windows::Get<PrizeExplanationPanel>(WindowNames::kPrizeExplanationPanel)->Init(tournamentRef, gameName, tiersJson);
    Windows::Open(WindowNames::kPrizeExplanationPanel);
}

}  // namespace zelto
