/*
 * Builds one row for each prize tier of a tournament and can exchange itself for that tournament's
 * leaderboard. `Init` keeps the reference, the name and the tiers, because the leaderboard needs
 * them again long after the rows are built. The request for the leaderboard is asynchronous, and
 * its reply counts only if the window still shows the tournament it was made for.
 */
#include "app/competitions/tournaments/PrizeExplanationPanel.h"

#include "app/competitions/leaderboards/ArcadeTournamentLeaderboardScreen.h"
#include "app/competitions/leaderboards/TierPrizes.h"
#include "app/competitions/tournaments/TournamentTierItem.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksManager.h"
#include "ui/windows/Windows.h"

namespace zelto {

void PrizeExplanationPanel::Describe(Fields<PrizeExplanationPanel>& layout) {
    layout.Required("gameNameText", &PrizeExplanationPanel::gameNameText);
    layout.Required("tierTemplate", &PrizeExplanationPanel::tierTemplate);
    layout.Required("tierContent", &PrizeExplanationPanel::tierContent);
    layout.Handler("OnButtonBackClicked", &PrizeExplanationPanel::OnButtonBackClicked);
    layout.Handler("OnButtonLeaderboardClicked", &PrizeExplanationPanel::OnButtonLeaderboardClicked);
}

void PrizeExplanationPanel::Init(std::string ref, std::string name, Json tiers) {
    tournamentRef = std::move(ref);
    gameName = std::move(name);
    tiersJson = std::move(tiers);
    // Reads the field, since `name` has been moved from by now.
    gameNameText->SetText(gameName);

    // The window is reused, so the rows of the previous tournament go before new ones are added.
    tierContent->DestroyChildren();
    int number = 0;
    for (const Json& tier : tiersJson.Items()) {
        auto& row = tierTemplate.Instantiate<TournamentTierItem>(*tierContent);
        row.Init(tier["reward"], tier["tierStart"].AsInt(), tier["tierEnd"].AsInt());
        // The icon depends on the tier's position in the array, counted from 0, as well as on its
        // reward: the first tier asks for icon 0, the second for icon 1.
        row.SetIcon(TierPrizes::GetTierIcon(number++, tier["reward"]));
    }
}

void PrizeExplanationPanel::OnButtonBackClicked() {
    Windows::CloseForwards(WindowNames::kPrizeExplanationPanel);
}

Task<> PrizeExplanationPanel::OnButtonLeaderboardClicked() {
    const std::string asked = tournamentRef;
    const GSDataResponse reply = co_await GamesparksManager::I().GetTournamentLeaderboard(asked);
    // By now the window may show another tournament, whose name and tiers do not go with these places.
    if (!reply.success || asked != tournamentRef) co_return;
    // This window closes before the leaderboard shows, and only on success; after a failure the
    // player stays here.
    OnButtonBackClicked();
    Windows::Get<ArcadeTournamentLeaderboardScreen>(WindowNames::kArcadeTournamentLeaderboardScreen)
        ->ShowArcadeLeaderboard(tournamentRef, gameName, reply.json, tiersJson);
}

}  // namespace zelto
