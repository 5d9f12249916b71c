#include "app/paid/RunEntry.h"

#include <optional>

#include "app/common/CurrentRun.h"
#include "app/common/TransitionManager.h"
#include "app/paid/EntryRoads.h"
#include "app/paid/PaidNotices.h"
#include "app/paid/PaymentPanels.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "platform/core/Format.h"
#include "server/ScoreOutbox.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto::RunEntry {
namespace {

using EntryRoads::kCompetitionEntry;
using EntryRoads::kStageEntry;
using EntryRoads::kTournamentEntry;

/// The first currency of `costs` that the player holds too little of.
std::optional<std::string> Shortfall(const Json& costs) {
    for (const Json& cost : costs.Items()) {
        const std::string currency = cost["currency"].AsString();
        if (!GamesparksConfigUpdater::I().UserHaveCurrency(currency, cost["amount"].AsInt())) return currency;
    }
    return std::nullopt;
}

/// What the backend takes for a run of the stage at that bet tier.
Json EntryCost(const Json& stage, int betTier) {
    const Json tiers = GamesparksConfigUpdater::I().Document(GamesparksConfigUpdater::Kind::BetScaling)["betTiers"];
    const Json tierCost = tiers[static_cast<std::size_t>(betTier - 1)]["costType"];
    return tierCost.IsObject() ? tierCost : stage["costType"];
}

/// Tells the player that the entry, unknown a moment ago, was made: the next press of play takes it.
void TellEntryMade(const PaidResult& result) {
    if (result.IsDone()) MessagePanel::ShowNews("lbl_entry_made", "dsc_entry_made");
}

/// Tells the player why a payment was not carried out. A refusal for a currency that is short points to what is
/// missing; any other is told in the service's own words.
void TellFailure(const std::string& kind, const Json& action, const PaidResult& result, const Json& costs = Json(),
                 PaidNotices::OnLearnt onLearnt = TellEntryMade) {
    if (result.outcome == PaidOutcome::NoAnswer) return PaidNotices::TellUnknown(kind, action, std::move(onLearnt));
    if (result.outcome == PaidOutcome::NotKept) return PaidNotices::TellNotKept();
    // The service names the currency that is short; a stage's refusal gives no reason, but its cost tells.
    std::optional<std::string> shortfall = PaidNotices::ShortCurrency(result.reason);
    if (shortfall->empty()) shortfall = Shortfall(costs);
    if (shortfall) {
        Windows::Get<InsufficientFundsPanel>(WindowNames::kInsufficientFundsPanel)->Init(*shortfall);
        return Windows::OpenModal(WindowNames::kInsufficientFundsPanel);
    }
    if (!result.reason.empty()) MessagePanel::ShowFailure(PaidNotices::RefusalInWords(result.reason));
}

/// A waiting score of the same kind of run is sent first: the entry would take its place. Answers whether none waits
/// any more, and says otherwise that it is still on its way.
Task<bool> HasNoScoreWaiting(std::string kind, Json action) {
    if (!EntryRoads::ScoreWaitsFor(kind, action)) co_return true;
    co_await ScoreOutbox::I().SendWaitingScores();
    if (!EntryRoads::ScoreWaitsFor(kind, action)) co_return true;
    MessagePanel::ShowFailure("dsc_last_score_on_its_way");
    co_return false;
}

struct Entry {
    Json record;
    /// Paid by this press, not earlier.
    bool isNew = false;
};

/// The entry that the server made for the action: one that no run has used, else a new one, paid now. Empty when
/// there is none, and the player has been told why.
Task<std::optional<Entry>> Enter(Tracked&, std::string kind, Json action, Json costs) {
    if (auto unused = EntryRoads::TakeUnused(kind, action)) co_return Entry{*unused};
    if (!co_await HasNoScoreWaiting(kind, action)) co_return std::nullopt;
    const PaidResult result = co_await PaidActions::I().Carry(kind, action);
    if (!result.IsDone()) {
        TellFailure(kind, action, result, costs);
        co_return std::nullopt;
    }
    // Its settlement kept it for a run: this one.
    co_return Entry{EntryRoads::TakeUnused(kind, action).value_or(result.reply), true};
}

}  // namespace

Task<bool> EnterCompetition(Tracked& owner, bool costsLife) {
    const std::string url = CurrentRun::Game().header.url;
    const auto entry = co_await Enter(owner, kCompetitionEntry, EntryRoads::CompetitionEntry(url), Json());
    if (!entry) co_return false;

    UserData& user = UserData::I();
    user.currentScoreId = entry->record["_id"].AsString();
    if (!user.HasUserScores(url)) user.SaveUserScores(url, -1);
    if (costsLife && entry->isNew) SpendLives(1);
    co_return true;
}

Task<bool> EnterTournament(Tracked& owner) {
    const Json tournament = TransitionManager::I().CurrentTournamnet();
    const Json action = EntryRoads::TournamentEntry(tournament["tournamentRef"].AsString());
    UserData::I().currentEntryId.clear();
    const auto entry = co_await Enter(owner, kTournamentEntry, action, tournament["cost"]);
    if (!entry) co_return false;
    UserData::I().currentEntryId = entry->record[EntryRoads::kEntryRequestId].AsString();
    co_return true;
}

Task<bool> EnterStage(Tracked& owner) {
    UserData& user = UserData::I();
    const Json stage = TransitionManager::I().CurrentStage();
    const std::string stageRef = stage["stageRef"].AsString();
    const int betTier = user.currentBetTier;
    const Json costs = Json::Array({EntryCost(stage, betTier)});
    user.currentEntryId.clear();
    const auto entry = co_await Enter(owner, kStageEntry, EntryRoads::StageEntry(stageRef, betTier), costs);
    if (!entry) co_return false;
    user.currentEntryId = entry->record[EntryRoads::kEntryRequestId].AsString();
    user.currentRunBetTier = betTier;

    const Json cost = stage["costType"];
    const std::string currency = GamesparksCurrencyHelper::GetCurrencyNameFromCode(cost["currency"].AsString());
    MixpanelWrapper::I().OnGameStartCurrencySpend(user.UserID(), user.PlatformSignIn(), currency,
                                                  cost["amount"].AsInt(), stageRef, stage["wexorID"].AsString(),
                                                  betTier);
    MixpanelWrapper::I().OnIncrementTotalCurrencySpent(currency, cost["amount"].AsFloat());
    co_return true;
}

Task<PaidResult> SubmitPracticeScore(float value, int cost, std::function<void(const PaidResult&)> onLearnt) {
    const Json action = PracticeSubmission(value);
    const PaidResult result = co_await PaidActions::I().Carry(EntryRoads::kPracticeSubmission, action);
    // An earlier try's lives were taken then, and the count shown was read again when it settled.
    if (result.IsDone() && !result.isEarlier) SpendLives(cost);
    if (!result.IsDone()) TellFailure(EntryRoads::kPracticeSubmission, action, result, Json(), std::move(onLearnt));
    co_return result;
}

Json PracticeSubmission(float value) {
    return EntryRoads::PracticeSubmission(CurrentRun::Game().header.url, ToInt(value));
}

bool IsSubmissionPending(float value) {
    const Json submission = PracticeSubmission(value);
    return PaidActions::I().IsPending(EntryRoads::kPracticeSubmission,
                                      [&](const Json& action) { return action == submission; });
}

std::string PostedScoreId(const HTTPReply& reply) {
    return Succeeded(reply) ? reply->DataAsJson()["_id"].AsString() : "";
}

void SpendLives(int count) {
    UserData::I().CurrentUser().DecreaseLives(count);
    MixpanelWrapper::I().OnIncrementTotalCurrencySpent("el", static_cast<float>(count));
}

}  // namespace zelto::RunEntry
