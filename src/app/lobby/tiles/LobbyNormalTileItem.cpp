/*
 * Fills a tile from its competition and decides what a press on compete leads to.
 * `OnButtonPlayOfficialClicked` lets the base settle verification and sign-in first, and
 * `PlayOfficial` then opens either the confirmation window or the store. `CanCompete` combines the
 * player's scores, extra lives and kept entries, and the base uses the same answer to choose the
 * buttons.
 */
#include "app/lobby/tiles/LobbyNormalTileItem.h"

#include "app/common/catalogue/CompetitonWexors.h"
#include "app/common/tiles/NameTags.h"
#include "app/competitions/leaderboards/LeaderboardScreen.h"
#include "app/competitions/play/RunConfirmationScreen.h"
#include "app/lobby/LobbyScreen.h"
#include "app/paid/EntryRoads.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto {

void LobbyNormalTileItem::Describe(Fields<LobbyNormalTileItem>& layout) {
    layout.Include<PlayableTile>();
    layout.Required("gamePrizeText", &LobbyNormalTileItem::gamePrizeText);
    layout.Handler("OnButtonPlayPracticeClicked", &LobbyNormalTileItem::OnButtonPlayPracticeClicked);
    layout.Handler("OnButtonPlayOfficialClicked", &LobbyNormalTileItem::OnButtonPlayOfficialClicked);
    layout.Handler("OnLeaderboardClicked", &LobbyNormalTileItem::OnLeaderboardClicked);
    layout.Handler("OnMoreCurrenciesButtonClicked", &LobbyNormalTileItem::OnMoreCurrenciesButtonClicked);
}

void LobbyNormalTileItem::Fill() {
    const auto& header = Wexor()->header;
    gamePrizeText->SetText(Localization::GetMoneyString(header.competitionPrize, 0));
    gameNameText->SetText(NameTags::DisplayName(header.name));
    StartCountdown(header.competitionStartOn, header.competitionEndOn);
}

// False also while the tile has no competition, so the buttons can be worked out before it is
// filled.
bool LobbyNormalTileItem::HasPlayed() const {
    return Wexor() && UserData::I().HasUserScores(Wexor()->header.url);
}

bool LobbyNormalTileItem::IsNextRunPaid() const {
    return Wexor() &&
           EntryRoads::HasUnused(EntryRoads::kCompetitionEntry, EntryRoads::CompetitionEntry(Wexor()->header.url));
}

// A free entry passes `IsNextRunPaid` as well, so a caller that tells the two apart must test for
// the free one first.
bool LobbyNormalTileItem::IsNextRunFree() const {
    return IsNextRunPaid() &&
           EntryRoads::IsFree(EntryRoads::kCompetitionEntry, EntryRoads::CompetitionEntry(Wexor()->header.url));
}

// A player with a score, no extra lives and no kept entry cannot compete. With one life, or
// without a score, the answer is yes.
bool LobbyNormalTileItem::CanCompete() const {
    return !HasPlayed() || UserData::I().CurrentUser().extraLives > 0 || IsNextRunPaid();
}

void LobbyNormalTileItem::OnButtonPlayOfficialClicked() {
    RequestOfficialRun([this](bool justSignedIn) {
        // Signing in can reveal that the player already has a score here. Such a player is told so
        // instead of being sent on, while a press by someone already signed in goes straight to
        // `PlayOfficial`.
        if (!justSignedIn || !HasPlayed()) return PlayOfficial();
        SetInteractableComptitionPlayButton(false);
        MessagePanel::ShowFailure("dsc_already_played");
    });
}

// Tests `CanCompete` itself, because the compete button of `LobbySubOnlyTileItem` stays on view
// even with no run left.
void LobbyNormalTileItem::PlayOfficial() {
    // As the more-lives button does, the store leads back to the feed.
    if (!CanCompete()) return VisitStore(LobbyScreen::kFeedTab);
    const auto confirmation = Windows::Get<OfficialRunConfirmationScreen>(WindowNames::kOfficialRunConfirmationScreen);
    confirmation->SetWexor(GameToPlay());
    confirmation->SetWexorType(wexorType);
    OpenConfirmation(WindowNames::kOfficialRunConfirmationScreen);
}

void LobbyNormalTileItem::OnLeaderboardClicked() {
    AudioWrapper::I().PlaySfx("lead-sound");
    const auto screen = Windows::Get<LeaderboardScreen>(WindowNames::kLeaderboardScreen);
    screen->SetIndex(CompetitonWexors::I().GetWexorLeaderboardIndex(*Wexor()));
    Windows::Open(WindowNames::kLeaderboardScreen);
}

void LobbyNormalTileItem::OnMoreCurrenciesButtonClicked() {
    VisitStore(LobbyScreen::kFeedTab);
}

}  // namespace zelto
