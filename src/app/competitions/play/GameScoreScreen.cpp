/*
 * Shows the score of a competition run with the player's place, and offers another run for an
 * extra life or a kept entry. `Init` hands over the score before the window opens; `OnEnable` then
 * dresses the window by play type and starts `LoadPlace`, which holds the buttons until the
 * leaderboard's table has answered. The label of the extra life button is refreshed from two
 * sides: `Update` notices a changed number of lives, and `FollowKept` tells of kept entries.
 */
#include "app/competitions/play/GameScoreScreen.h"

#include "app/common/CurrentRun.h"
#include "app/common/catalogue/CompetitonWexors.h"
#include "app/competitions/leaderboards/LeaderboardTitles.h"
#include "app/competitions/play/PracticeSubmitPanel.h"
#include "app/competitions/play/ScorePlace.h"
#include "app/paid/EntryRoads.h"
#include "app/paid/RunEntry.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "ui/windows/CyclingDots.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

int ExtraLives() {
    return UserData::I().CurrentUser().extraLives;
}

}  // namespace

void GameScoreScreen::Describe(Fields<GameScoreScreen>& layout) {
    layout.Include<ScoreScreen>();
    layout.Required("placeText", &GameScoreScreen::placeText);
    layout.Required("scoresTop20Text", &GameScoreScreen::scoresTop20Text);
    layout.Required("extraLifeText", &GameScoreScreen::extraLifeText);
    layout.Required("extraLifeButton", &GameScoreScreen::extraLifeButton);
    layout.Required("practiceAgainButton", &GameScoreScreen::practiceAgainButton);
    layout.Required("exitButton", &GameScoreScreen::exitButton);
    layout.Required("footerOfficialRunPanel", &GameScoreScreen::footerOfficialRunPanel);
    layout.Required("footerContenderPanel", &GameScoreScreen::footerContenderPanel);
    layout.Required("confettiEffect", &GameScoreScreen::confettiEffect);
    layout.Required("placePanel", &GameScoreScreen::placePanel);
    layout.Required("spinner", &GameScoreScreen::spinner);
    layout.Required("submitPanel", &GameScoreScreen::submitPanel);
    layout.Handler("OnButtonExtraClicked", &GameScoreScreen::OnButtonExtraClicked);
}

// The score type comes from the current run's header, so the run must be set before this call. The
// submit panel gets the same raw value.
void GameScoreScreen::Init(float value) {
    SetScore(value, LeaderboardScores::ScoreTypeOf(CurrentRun::Game().header));
    submitPanel->Init(value);
}

void GameScoreScreen::OnEnable() {
    ScoreScreen::OnEnable();
    const bool isOfficial = CurrentRun::Is(PlayTypes::Official);
    practiceAgainButton->SetActive(CurrentRun::Is(PlayTypes::Practice));
    extraLifeButton->SetActive(isOfficial);
    footerOfficialRunPanel->SetActive(isOfficial);
    // `ShowPlace` only ever switches the contender footer and the confetti on, so each opening has
    // to start with both off, or they would remain from an earlier run.
    footerContenderPanel->SetActive(false);
    confettiEffect->SetActive(false);
    // Keeps the place of an earlier run from showing while the new one loads.
    placeText->SetText("");
    UpdateExtraLivesText();
    // An entry learnt late pays for the next run.
    EntryRoads::FollowKept(this, [this] { UpdateExtraLivesText(); });
    if (isOfficial) UserData::I().IncTotalGamesPlayed();
    LoadPlace();
}

void GameScoreScreen::OnDisable() {
    // The callback given in `OnEnable` captures `this`, so following ends with each disabling.
    EntryRoads::StopFollowingKept(this);
}

Routine GameScoreScreen::LoadPlace() {
    SetButtonsInteractable(false);
    placePanel->SetActive(true);
    spinner->SetActive(true);
    // A copy, because the function waits below: the title and both checks for an empty description
    // then speak of the same game.
    const ZeltoBuilder::ApiDataWexorHeader game = CurrentRun::Game().header;
    scoresTop20Text->SetText(game.description);
    Routine dots;
    // A game with a description shows it throughout. Without one, the dots fill the line until the
    // table's answer replaces them.
    if (game.description.empty()) dots = CycleDots(*scoresTop20Text, "lbl_player_counter_updating", 0);

    CompetitonWexors& catalogue = CompetitonWexors::I();
    const bool isKnown =
        co_await catalogue.LoadLeaderboardDecilePositions(catalogue.GetWexorLeaderboardIndex(CurrentRun::Game()));

    // Stopped before the text is set, or the next step of the dots would write over it. With a
    // description `dots` is still the empty routine.
    dots.Stop();
    if (game.description.empty()) scoresTop20Text->SetText(isKnown ? LeaderboardTitles::Top20Text(game) : "");
    if (isKnown) ShowPlace();
    // Without a table there is no place to tell, so the whole panel goes; the buttons come back in
    // either case.
    placePanel->SetActive(isKnown);
    spinner->SetActive(false);
    SetButtonsInteractable(true);
}

// Needs the decile table that `LoadPlace` has just loaded. The sort order goes into the
// calculation because on an ascending leaderboard the lower score is the better one.
void GameScoreScreen::ShowPlace() {
    const ZeltoBuilder::ApiDataWexorHeader& game = CurrentRun::Game().header;
    const int place = CalculatePlace(CompetitonWexors::I().GetLeaderboardDecilePositions(game.url), Score(),
                                     game.leaderboardHeader.IsAscending());
    placeText->SetText(Format(Localization::GetString("dsc_player_place"), Localization::GetPercentString(place)));
    ShowEmoji(place);
    // A place equal to `kContenderPlace` already counts as a contender's. The play type is not
    // asked here, so a practice run gets the contender footer and the confetti too.
    if (place < kContenderPlace) return;
    footerOfficialRunPanel->SetActive(false);
    footerContenderPanel->SetActive(true);
    confettiEffect->SetActive(true);
}

void GameScoreScreen::SetButtonsInteractable(bool value) {
    for (const Ref<Button>& button : {extraLifeButton, practiceAgainButton, exitButton}) button->SetInteractable(value);
    // The base class takes the opposite sense: true holds its buttons.
    HoldButtons(!value);
}

void GameScoreScreen::Update() {
    // Compares on each frame but works only on a change: when lives go from 0 to 3, one frame
    // refreshes the label and the cost, and the next finds 3 equal to 3.
    if (shownLives == ExtraLives()) return;
    UpdateExtraLivesText();
    submitPanel->ShowCost();
}

void GameScoreScreen::UpdateExtraLivesText() {
    // Set ahead of the early return below; otherwise `Update` would see a difference on every
    // frame while an entry is kept.
    shownLives = ExtraLives();
    const Json entry = EntryRoads::CompetitionEntry(CurrentRun::Game().header.url);
    // A kept entry goes before the count of lives, since it pays for the next run whatever that
    // count is.
    if (EntryRoads::HasUnused(EntryRoads::kCompetitionEntry, entry)) {
        const bool isFree = EntryRoads::IsFree(EntryRoads::kCompetitionEntry, entry);
        return extraLifeText->SetText(Localization::GetString(isFree ? "dsc_btn_compete_now" : "lbl_next_run_paid"));
    }
    // With 3 lives the text tells that 3 are left; with 0 it tells that 1 is needed and 0 are
    // there.
    extraLifeText->SetText(
        shownLives > 0 ? Format(Localization::GetString("lbl_play_again_lives_left"), shownLives)
                       : Format(Localization::GetString("btn_use_my_practice_score2_not_enough"), 1, shownLives));
}

Task<> GameScoreScreen::OnButtonExtraClicked() {
    AudioWrapper::I().PlaySfx("play-again");
    const bool isPaid = EntryRoads::HasUnused(EntryRoads::kCompetitionEntry,
                                              EntryRoads::CompetitionEntry(CurrentRun::Game().header.url));
    // Either a life or a kept entry is enough to go on; only without both does the store open, and
    // nothing is reported.
    if (ExtraLives() <= 0 && !isPaid) co_return Windows::Open(WindowNames::kStoreScreen);
    // The reports below wait for the replay to go through, so an attempt that comes to nothing is
    // not counted.
    if (!co_await ReplayAfter([](RunEntry::Owner& owner) { return RunEntry::EnterCompetition(owner, true); }))
        co_return;
    CurrentRun::ReportOfficialRun();
    CurrentRun::ReportLivesUsed(1);
}

// After practice the base class decides the way out; after other runs the rating window follows.
void GameScoreScreen::Leave() {
    if (CurrentRun::Is(PlayTypes::Practice)) return ScoreScreen::Leave();
    Windows::Open(WindowNames::kNowWhatScreen);
}

}  // namespace zelto
