/*
 * Fills a tile from a tournament document and offers practice, official runs, the leaderboard and
 * the prizes. The tile keeps the document in `tournament`, and the cost test, the kept-entry test,
 * the hand-over and the windows all read it from there rather than from a competition record. The
 * base still chooses the buttons, and this class adds the price or the paid note to them.
 */
#include "app/lobby/tiles/TournamentNormalTileItem.h"

#include "app/common/TransitionManager.h"
#include "app/competitions/leaderboards/ArcadeTournamentLeaderboardScreen.h"
#include "app/competitions/play/RunConfirmationScreen.h"
#include "app/competitions/tournaments/PrizeExplanationPanel.h"
#include "app/competitions/tournaments/TournamentCost.h"
#include "app/lobby/LobbyScreen.h"
#include "app/paid/EntryRoads.h"
#include "app/rewards/items/ArcadeItemUtils.h"
#include "app/rewards/quests/QuestItemReward.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksManager.h"
#include "ui/windows/Windows.h"

namespace zelto {

void TournamentNormalTileItem::Describe(Fields<TournamentNormalTileItem>& layout) {
    using Self = TournamentNormalTileItem;
    layout.Include<PlayableTile>();
    layout.Required("gameTypeText", &Self::gameTypeText);
    layout.Required("rewardParent", &Self::rewardParent);
    layout.Required("rewardTemplate", &Self::rewardTemplate);
    layout.Required("paidNote", &Self::paidNote);
    layout.Handler("OnButtonPlayPracticeClicked", &Self::OnButtonPlayPracticeClicked);
    layout.Handler("OnButtonPlayOfficialClicked", &Self::OnButtonPlayOfficialClicked);
    layout.Handler("OnLeaderboardClicked", &Self::OnLeaderboardClicked);
    layout.Handler("OnSeePrizesClicked", &Self::OnSeePrizesClicked);
    layout.Handler("OnMoreCurrenciesButtonClicked", &Self::OnMoreCurrenciesButtonClicked);
}

void TournamentNormalTileItem::FillFromDocument(const Json& document) {
    tournament = document;
    gameNameText->SetText(tournament["title"].AsString());
    // Any value other than "best" gets the cumulative label.
    const bool bestWins = tournament["leaderboardType"].AsString() == "best";
    gameTypeText->SetText(Localization::GetString(bestWins ? "lbl_tournament_best" : "lbl_tournament_cumulative"));

    // Each entry of the cost becomes a row under `rewardParent`, so a price in two currencies
    // gives two rows. An empty list makes none, and `SetInteractableComptitionPlayButton` then
    // hides the parent.
    for (const Json& cost : tournament["cost"].Items()) {
        const std::string currency = cost["currency"].AsString();
        auto& row = rewardTemplate.Instantiate<QuestItemReward>(*rewardParent);
        row.Init(currency, currency, cost["amount"].AsInt());
        row.SetActiveText(ArcadeItemUtils::ShouldRewardItemShowValue(currency));
    }
    StartCountdown(tournament);
    // The kept entry and the cost are looked up through `tournament`, so the buttons can match
    // this tournament only after the document is stored.
    CheckCompetitionPlayButtonsStatus();
}

bool TournamentNormalTileItem::IsNextRunPaid() const {
    return EntryRoads::HasUnused(EntryRoads::kTournamentEntry,
                                 EntryRoads::TournamentEntry(tournament["tournamentRef"].AsString()));
}

// A kept entry is enough by itself; only without one does `TournamentCost::CanPay` decide.
bool TournamentNormalTileItem::CanCompete() const {
    return IsNextRunPaid() || TournamentCost::CanPay(tournament);
}

void TournamentNormalTileItem::SetInteractableComptitionPlayButton(bool value) {
    PlayableTile::SetInteractableComptitionPlayButton(value);
    const bool isPaid = IsNextRunPaid();
    // A kept entry has already paid for the next run, so the note stands in for the price. With
    // neither an entry nor a cost, both are hidden.
    rewardParent->SetActive(!isPaid && !tournament["cost"].IsEmpty());
    paidNote->SetActive(isPaid);
}

// Replaces the base's hand-over, which reads `Wexor()`, because `FillFromDocument` sets no
// competition.
void TournamentNormalTileItem::HandOverGame() const {
    TransitionManager::I().SetTournament(tournament);
}

void TournamentNormalTileItem::OnButtonPlayOfficialClicked() {
    RequestOfficialRun([this](bool /*justSignedIn*/) {
        const auto confirmation =
            Windows::Get<ArcadeOfficialRunConfirmationScreen>(WindowNames::kArcadeOfficialRunConfirmationScreen);
        confirmation->SetTournament(tournament);
        confirmation->SetWexorType(wexorType);
        OpenConfirmation(WindowNames::kArcadeOfficialRunConfirmationScreen);
    });
}

Task<> TournamentNormalTileItem::OnLeaderboardClicked() {
    AudioWrapper::I().PlaySfx("lead-sound");
    // Read once before the wait, so that the request and the screen name the same tournament.
    const std::string tournamentRef = tournament["tournamentRef"].AsString();
    const GSDataResponse reply = co_await GamesparksManager::I().GetTournamentLeaderboard(tournamentRef);
    // A failed reply ends the handler quietly: the leaderboard screen is not touched and no
    // message appears.
    if (!reply.success) co_return;
    Windows::Get<ArcadeTournamentLeaderboardScreen>(WindowNames::kArcadeTournamentLeaderboardScreen)
        ->ShowArcadeLeaderboard(tournamentRef, tournament["title"].AsString(), reply.json, tournament["tiers"]);
}

void TournamentNormalTileItem::OnSeePrizesClicked() {
    // The panel gets its tournament and tiers before it is opened.
    Windows::Get<PrizeExplanationPanel>(WindowNames::kPrizeExplanationPanel)
        ->Init(tournament["tournamentRef"].AsString(), tournament["title"].AsString(), tournament["tiers"]);
    Windows::Open(WindowNames::kPrizeExplanationPanel);
}

void TournamentNormalTileItem::OnMoreCurrenciesButtonClicked() {
    // Leaving the store leads back to the tournaments tab, where the tiles of competitions name
    // the feed.
    VisitStore(LobbyScreen::kTournamentsTab);
}

}  // namespace zelto
