/*
 * Sends the score of a tournament run and shows the tier it reaches, next to what another official
 * run costs. Init starts the sending, and ShowTier waits for the answer and fills in the tier. The
 * buttons and the cost are worked out apart from that, on opening and again when the player's data
 * or the kept entries change. A new official run is entered only after the running submission has
 * ended.
 */
#include "app/competitions/play/ArcadeTournamentScoreScreen.h"

#include "app/common/ArcadeCurrencyItem.h"
#include "app/common/CurrentRun.h"
#include "app/common/TransitionManager.h"
#include "app/competitions/tournaments/TournamentCost.h"
#include "app/paid/EntryRoads.h"
#include "app/paid/RunEntry.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"
#include "server/ScoreOutbox.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

/// The tiers spread over the places from 90 down to 10.
constexpr int kBestPlace = 90, kPlaceStep = 10, kPlaceSteps = 8;

const Json& Tournament() {
    return TransitionManager::I().CurrentTournamnet();
}

bool IsOfficial() {
    return CurrentRun::Is(PlayTypes::ArcadeTournament_Official);
}

/// Whether an entry that the player paid for earlier waits for the next official run.
bool IsNextRunPaid() {
    return EntryRoads::HasUnused(EntryRoads::kTournamentEntry,
                                 EntryRoads::TournamentEntry(Tournament()["tournamentRef"].AsString()));
}

Task<GSDataResponse> SendScore(std::string tournamentRef, int score, bool isOfficial) {
    return ScoreOutbox::I().SendTournamentScore({
        .tournamentRef = tournamentRef,
        .score = score,
        .missionVersion = ZeltoABTweekUtils::GetMissionsVersionTweek(),
        .entryId = isOfficial ? UserData::I().currentEntryId : "",
        .isOfficial = isOfficial,
    });
}

/// Waits for the submission first: a late try of it would use up the new entry. Both belong to `owner`.
Task<bool> EnterAfter(RunEntry::Owner& owner, Task<> submission) {
    co_await submission.Ended();
    co_return co_await RunEntry::EnterTournament(owner);
}

}  // namespace

void ArcadeTournamentScoreScreen::Describe(Fields<ArcadeTournamentScoreScreen>& layout) {
    using Self = ArcadeTournamentScoreScreen;
    layout.Include<ScoreScreen>();
    layout.Required("qualifyTierText", &Self::qualifyTierText);
    layout.Required("thisIsYourOfficialRunText", &Self::thisIsYourOfficialRunText);
    layout.Required("practiceAgainButton", &Self::practiceAgainButton);
    layout.Required("officialAgainButton", &Self::officialAgainButton);
    layout.Required("moreTokensButton", &Self::moreTokensButton);
    layout.Required("spinner", &Self::spinner);
    layout.Required("currencyPanel", &Self::currencyPanel);
    layout.Required("costText", &Self::costText);
    layout.Required("paidMark", &Self::paidMark);
    layout.Required("currencyContent", &Self::currencyContent);
    layout.Required("currencyTemplate", &Self::currencyTemplate);
    layout.Handler("OnOfficialAgainClicked", &Self::OnOfficialAgainClicked);
    layout.Handler("OnMoreTokensClicked", &Self::OnMoreTokensClicked);
}

// Integer division spreads the tiers over the eight steps, and the last tier lands on 10 whatever
// the count. With 3 tiers the steps are 2, 5 and 8, so the places are 70, 40 and 10; with 10 tiers
// the best one gets step 0 and place 90. The range check also keeps a count of 0 from reaching the
// division.
int ArcadeTournamentScoreScreen::EmojiPlace(int tier, int tierCount) {
    if (tier < 0 || tier >= tierCount) return 0;
    return kBestPlace - kPlaceStep * ((tier + 1) * kPlaceSteps / tierCount);
}

void ArcadeTournamentScoreScreen::Init(float value) {
    SetScore(value);
    // An earlier display still waiting for its answer would otherwise write its tier over the new
    // one.
    showingTier.Stop();
    // The score and the kind of run are read now, before a next run can change them. The task is
    // kept because OnOfficialAgainClicked has to wait for it.
    showingTier = ShowTier(SendScore(Tournament()["tournamentRef"].AsString(), ToInt(value), IsOfficial()));
}

Task<> ArcadeTournamentScoreScreen::ShowTier(Task<GSDataResponse> submission) {
    // Emptied first, so the tier of the previous run is not on show while this answer is awaited
    // or if it never comes.
    qualifyTierText->SetText("");
    spinner->SetActive(true);
    const GSDataResponse reply = co_await submission;
    spinner->SetActive(false);
    // Tells apart a score kept for later from one that the device could not keep. Other failures
    // get no notice here and just leave the tier text empty.
    if (ScoreOutbox::IsLeftWaiting(reply)) {
        ShowScoreWaiting();
    } else if (!reply.answered && reply.errorsJson == ScoreOutbox::kNotKept) {
        ShowScoreUnknown();
    }
    if (!reply.success) co_return;
    const int tier = Json::Parse(reply.json)["tier"].AsInt();  // From 0, or -1 for none.
    ShowEmoji(EmojiPlace(tier, static_cast<int>(Tournament()["tiers"].Size())));
    // The backend's tier 2 is shown as 3. With no tier reached, -1 becomes 0 here, and EmojiPlace
    // gives 0 as well.
    qualifyTierText->SetText(Format(Localization::GetString("lbl_qualify_tier"), tier + 1LL));
}

void ArcadeTournamentScoreScreen::OnEnable() {
    ScoreScreen::OnEnable();
    // What the player can pay changes with the user data, but the cost shown does not, so only the
    // buttons follow this event. A kept entry changes both, hence the two calls in the callback
    // below.
    GamesparksConfigUpdater::I().onUserDataUpdate.Subscribe(this, &ArcadeTournamentScoreScreen::UpdateButtonPlayAgain);
    thisIsYourOfficialRunText->SetActive(IsOfficial());
    practiceAgainButton->SetActive(CurrentRun::Is(PlayTypes::ArcadeTournament_Practice));
    UpdateButtonPlayAgain();
    ShowCost();
    EntryRoads::FollowKept(this, [this] {
        UpdateButtonPlayAgain();
        ShowCost();
    });
}

void ArcadeTournamentScoreScreen::OnDisable() {
    if (auto* config = GamesparksConfigUpdater::IfInited()) config->onUserDataUpdate.Unsubscribe(this);
    // The callback given to FollowKept captures this screen, so it must not stay registered once
    // the window is disabled.
    EntryRoads::StopFollowingKept(this);
}

void ArcadeTournamentScoreScreen::ShowCost() {
    // Runs again whenever the kept entries change, so the old items have to go or they would pile
    // up.
    currencyContent->DestroyChildren();
    const bool isPaid = IsNextRunPaid();
    costText->SetText(Localization::GetString(isPaid ? "lbl_next_run_paid" : "lbl_tournament_entry"));
    paidMark->SetActive(isPaid);
    const Json costs = Tournament()["cost"];
    // A tournament without costs has nothing to list and hides the panel. A paid run keeps it, but
    // with the mark and no prices.
    currencyPanel->SetActive(!costs.IsEmpty());
    if (isPaid) return;
    for (const Json& cost : costs.Items()) {
        currencyTemplate.Instantiate<ArcadeCurrencyItem>(*currencyContent)
            .Init(cost["currency"].AsString(), cost["amount"].AsInt());
    }
}

// A practice run shows neither button. An official one shows exactly one of them: again if an
// entry is paid or the cost can be met, otherwise the way to more tokens.
void ArcadeTournamentScoreScreen::UpdateButtonPlayAgain() {
    const bool canPay = IsNextRunPaid() || TournamentCost::CanPay(Tournament());
    officialAgainButton->SetActive(IsOfficial() && canPay);
    moreTokensButton->SetActive(IsOfficial() && !canPay);
}

Task<> ArcadeTournamentScoreScreen::OnOfficialAgainClicked() {
    AudioWrapper::I().PlaySfx("play-again");
    // Entering waits for the whole ShowTier task and so for its submission. The run is reported
    // only if the replay went through; a refused entry leaves the screen as it is.
    if (co_await ReplayAfter([this](RunEntry::Owner& owner) { return EnterAfter(owner, showingTier); }))
        CurrentRun::ReportOfficialRun();
}

void ArcadeTournamentScoreScreen::OnMoreTokensClicked() {
    Windows::OpenModal(WindowNames::kStoreScreen);
}

}  // namespace zelto
