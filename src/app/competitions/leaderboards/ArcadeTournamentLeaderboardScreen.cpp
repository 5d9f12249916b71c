#include "app/competitions/leaderboards/ArcadeTournamentLeaderboardScreen.h"

#include "app/competitions/leaderboards/ArcadeLeaderboardItem.h"
#include "app/competitions/leaderboards/BoardList.h"
#include "app/competitions/leaderboards/TierPrizes.h"
#include "app/competitions/tournaments/PrizeExplanationPanel.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {

void ArcadeTournamentLeaderboardScreen::Describe(Fields<ArcadeTournamentLeaderboardScreen>& layout) {
    using Self = ArcadeTournamentLeaderboardScreen;
    layout.Required("gameNameText", &Self::gameNameText);
    layout.Required("scrollRect", &Self::scrollRect);
    layout.Required("itemContainer", &Self::itemContainer);
    layout.Required("playerItem", &Self::playerItem);
    layout.Handler("OnButtonBackClicked", &Self::OnButtonBackClicked);
    layout.Handler("OnButtonPrizeTiersClicked", &Self::OnButtonPrizeTiersClicked);
}

void ArcadeTournamentLeaderboardScreen::ShowArcadeLeaderboard(std::string ref, std::string name,
                                                              const std::string& jsString, Json tiers) {
    tournamentRef = std::move(ref);
    gameName = std::move(name);
    tiersJson = std::move(tiers);
    if (jsString.empty()) return;
    Windows::Open(WindowNames::kArcadeTournamentLeaderboardScreen);
    gameNameText->SetText(gameName);

    const Json reply = Json::Parse(jsString);
    const Json own = reply["playerEntry"];
    playerItem->SetActive(!own.IsEmpty());
    playerItem->Init(own["rank"].AsInt(), own);
    ShowPlaces(reply);
}

void ArcadeTournamentLeaderboardScreen::OnButtonBackClicked() {
    Windows::CloseForwards(WindowNames::kArcadeTournamentLeaderboardScreen);
}

void ArcadeTournamentLeaderboardScreen::OnButtonPrizeTiersClicked() {
    OnButtonBackClicked();
    Windows::Get<PrizeExplanationPanel>(WindowNames::kPrizeExplanationPanel)->Init(tournamentRef, gameName, tiersJson);
    Windows::Open(WindowNames::kPrizeExplanationPanel);
}

void ArcadeTournamentLeaderboardScreen::ShowPlaces(const Json& reply) {
    for (auto* item : ArcadeLeaderboardItem::ShowEntries(*itemContainer, ArcadeLeaderboardItem::EntriesOf(reply))) {
        auto& row = dynamic_cast<ArcadeTournamentLeaderboardItem&>(*item);
        const auto tier = TierPrizes::GetTierInfo(row.Place(), tiersJson);
        tier ? row.SetTier(tier->number, tier->icon) : row.SetTierEmpty();
    }
    scrollRect->SetVerticalNormalizedPosition(1);
}

}  // namespace zelto
