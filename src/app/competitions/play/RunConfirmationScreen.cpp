/*
 * Runs the dialog before a run: it shows the name and the price, then loads the play scene or goes
 * back to the lobby. The base class holds the flow, while its subclasses supply the texts, the
 * cost and the entry, and record the choice. While the window is enabled, `ShowPrice` runs again
 * whenever a kept entry or the user data changes, so the note can change while the player is
 * reading it.
 */
#include "app/competitions/play/RunConfirmationScreen.h"

#include "app/common/Lobby.h"
#include "app/common/TransitionManager.h"
#include "app/common/tiles/NameTags.h"
#include "app/paid/EntryRoads.h"
#include "app/rewards/TopBar.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {

void RunConfirmationScreen::Describe(Fields<RunConfirmationScreen>& layout) {
    layout.Required("nameText", &RunConfirmationScreen::nameText);
    layout.Required("noteText", &RunConfirmationScreen::noteText);
    layout.Optional("costSummary", &RunConfirmationScreen::costSummary);
    layout.Handler("OnButtonCompleteNowClicked", &RunConfirmationScreen::OnButtonCompleteNowClicked);
    layout.Handler("OnButtonPlayPracticeInsteadClicked", &RunConfirmationScreen::OnButtonPlayPracticeInsteadClicked);
    layout.Handler("OnButtonCloseClicked", &RunConfirmationScreen::OnButtonCloseClicked);
}

void RunConfirmationScreen::OnCreate() {
    // A reopened window goes through the same set-up as an enabled one, so the name and the price
    // are drawn afresh.
    GetComponent<QXL_BaseWindow>()->reopened.Subscribe(this, &RunConfirmationScreen::OnEnable);
}

void RunConfirmationScreen::OnEnable() {
    TopBar::Hide();
    nameText->SetText(Title());
    ShowPrice();
    EntryRoads::FollowKept(this, [this] { ShowPrice(); });
    GamesparksConfigUpdater::I().onUserDataUpdate.Subscribe(this, [this](const std::string&) { ShowPrice(); });
}

void RunConfirmationScreen::OnDisable() {
    EntryRoads::StopFollowingKept(this);
    // `IfInited` may give null, in which case there is nothing to unsubscribe from.
    if (auto* config = GamesparksConfigUpdater::IfInited()) config->onUserDataUpdate.Unsubscribe(this);
}

// An unused entry takes precedence over one that may have been paid, and only if there is neither
// does the subclass's `Note` appear. In the first two cases the cost summary gets an empty list,
// so that no price is shown as if it were still due.
void RunConfirmationScreen::ShowPrice() {
    const auto [kind, action] = Entry();
    const bool isPaid = EntryRoads::HasUnused(kind, action);
    const bool isFree = isPaid && EntryRoads::IsFree(kind, action);  // The first entry of a competition.
    const bool mayBePaid = !isPaid && EntryRoads::MayHaveBeenPaid(kind, action, Cost());
    if (isFree) {
        noteText->SetText(Localization::GetString("dsc_official_run_free"));
    } else if (isPaid || mayBePaid) {
        noteText->SetText(Localization::GetString(isPaid ? "dsc_next_run_paid" : "dsc_entry_may_have_landed"));
    } else {
        noteText->SetText(Note());
    }
    if (costSummary)
        costSummary->Show(isPaid || mayBePaid ? std::vector<CostSummary::Price>{} : CostSummary::PricesOf(Cost()));
}

void RunConfirmationScreen::OnButtonCompleteNowClicked() {
    CloseOwnWindow();
    LoadPlayScene(true);
}

void RunConfirmationScreen::OnButtonCloseClicked() {
    AudioWrapper::I().PlaySfx("back");
    CloseOwnWindow();
    Windows::Open(WindowNames::kLobbyScreen);
    TopBar::ShowAbove(Lobby::Find()->GetNode());
}

void RunConfirmationScreen::LoadPlayScene(bool isOfficial) const {
    // The choice goes into `TransitionManager` before the scene is loaded, because the run is
    // later entered from what is stored there.
    Choose(isOfficial);
    TransitionManager::I().SetWexorType(wexorType);
    Scene::Load(TransitionManager::kPlaySceneName);
}

void RunConfirmationScreen::CloseOwnWindow() const {
    Windows::Close(GetComponent<QXL_BaseWindow>()->NameWindow());
}

void OfficialRunConfirmationScreen::Describe(Fields<OfficialRunConfirmationScreen>& layout) {
    layout.Include<RunConfirmationScreen>();
}

std::string OfficialRunConfirmationScreen::Title() const {
    return NameTags::DisplayName(wexor.header.name);
}

std::string OfficialRunConfirmationScreen::Note() const {
    UserData& user = UserData::I();
    // `EnterCompetition` saves a placeholder under the same url on a first entry, so this check
    // does not have to wait for a finished run.
    if (!user.HasUserScores(wexor.header.url)) return Localization::GetString("dsc_official_run_free");
    return Format(Localization::GetString("dsc_official_run_life"), user.CurrentUser().extraLives);
}

std::pair<std::string, Json> OfficialRunConfirmationScreen::Entry() const {
    return {EntryRoads::kCompetitionEntry, EntryRoads::CompetitionEntry(wexor.header.url)};
}

void OfficialRunConfirmationScreen::Choose(bool isOfficial) const {
    TransitionManager::I().SetWexor(wexor);
    TransitionManager::I().SetPlayType(isOfficial ? PlayTypes::Official : PlayTypes::Practice);
}

void ArcadeOfficialRunConfirmationScreen::Describe(Fields<ArcadeOfficialRunConfirmationScreen>& layout) {
    layout.Include<RunConfirmationScreen>();
}

// Fills in no amount; the amounts come from `Cost`, which the base class passes to the cost
// summary.
std::string ArcadeOfficialRunConfirmationScreen::Note() const {
    return Localization::GetString("dsc_tournament_run_cost");
}

std::pair<std::string, Json> ArcadeOfficialRunConfirmationScreen::Entry() const {
    return {EntryRoads::kTournamentEntry, EntryRoads::TournamentEntry(tournament["tournamentRef"].AsString())};
}

// The tournament is stored whole, as `EnterTournament` reads both its reference and its cost back
// from there.
void ArcadeOfficialRunConfirmationScreen::Choose(bool isOfficial) const {
    TransitionManager::I().SetTournament(tournament);
    TransitionManager::I().SetPlayType(isOfficial ? PlayTypes::ArcadeTournament_Official
                                                  : PlayTypes::ArcadeTournament_Practice);
}

}  // namespace zelto
