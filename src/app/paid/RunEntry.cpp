#include "app/paid/RunEntry.h"

#include <memory>
#include <optional>

#include "app/common/CurrentRun.h"
#include "app/common/TransitionManager.h"
#include "app/paid/EntryRoads.h"
#include "app/paid/PaidNotices.h"
#include "app/paid/PaymentPanels.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "platform/core/Files.h"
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

/// Tells the player that the entry, unknown a moment ago, was made: the next press of play takes it.
PaidNotices::OnLearnt TellEntryMade(const std::string& kind, const Json& action) {
    return [text = EntryRoads::EntryMadeText(kind, action)](const PaidResult& result) {
        if (result.IsDone()) MessagePanel::ShowNews("lbl_entry_made", text);
    };
}

/// An entry whose outcome is not known may have gone through once a read shows one of its `prices` gone since the
/// first press ({"currency", "amount"} objects): the next press of play takes it up and pays nothing twice.
PaidNotices::MayHaveLanded EntryMayHaveLanded(const std::string& kind, const Json& action, const Json& prices) {
    if (prices.Items().empty()) return {};
    return {.message = "dsc_entry_may_have_landed",
            .isTaken = [kind, action = action.Clone(), prices = prices.Clone()] {
                return EntryRoads::MayHaveBeenPaid(kind, action, prices);
            }};
}

/// Tells the player why a payment was not carried out. A refusal for want of a currency points to what is missing;
/// any other is told in the service's own words.
void TellFailure(const std::string& kind, const Json& action, const PaidResult& result, const Json& prices,
                 PaidNotices::OnLearnt onLearnt = {}) {
    if (result.outcome == PaidOutcome::NoAnswer)
        return PaidNotices::TellUnknown(EntryRoads::EntryUnknownTitle(kind, action), kind, action,
                                        onLearnt ? std::move(onLearnt) : TellEntryMade(kind, action),
                                        EntryMayHaveLanded(kind, action, prices));
    if (result.outcome == PaidOutcome::NotKept) return PaidNotices::TellNotKept();
    if (const std::string shortfall = PaidNotices::ShortCurrency(result.reason); !shortfall.empty()) {
        Windows::Get<InsufficientFundsPanel>(WindowNames::kInsufficientFundsPanel)->Init(shortfall);
        return Windows::OpenModal(WindowNames::kInsufficientFundsPanel);
    }
    if (!result.reason.empty()) MessagePanel::ShowFailure(PaidNotices::RefusalInWords(result.reason));
}

/// Says that the entry was made by an earlier press, which the player was told had no answer, and completes once the
/// player has read it.
Task<> TellEarlierEntry(bool isFree) {
    const auto isRead = std::make_shared<bool>(false);
    MessagePanel::ShowNews("lbl_entry_made", isFree ? "dsc_entry_earlier_free" : "dsc_entry_earlier",
                           [isRead] { *isRead = true; });
    co_await Until([isRead] { return *isRead || !Windows::IsOpen(WindowNames::kMessagePanel); });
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
    /// Paid by this press, not by an earlier one, whose price has been read back already.
    bool isNew = false;
};

/// A new entry for the action, paid now at `prices`, or one that an earlier press paid for, which the player has been
/// told of. Empty when there is none, and the player has been told why.
Task<std::optional<Entry>> Pay(Owner& owner, std::string kind, Json action, Json prices) {
    if (!co_await HasNoScoreWaiting(kind, action)) co_return std::nullopt;
    owner.Awaits(kind, action);
    PaidResult result = co_await PaidActions::I().Carry(kind, action);
    // An earlier try's repeat may answer with an entry that its run has used since: this run pays for its own.
    if (result.IsDone() && EntryRoads::IsSpent(kind, result.reply))
        result = co_await PaidActions::I().Carry(kind, action);
    owner.Settled();
    if (!result.IsDone()) {
        TellFailure(kind, action, result, prices);
        co_return std::nullopt;
    }
    // Its settlement kept it, so that it stays the next run's should this one not start, as when the app ends while
    // the player reads of it.
    const Json record = EntryRoads::KeptFor(kind, action).value_or(result.reply);
    if (result.isEarlier) co_await TellEarlierEntry(EntryRoads::IsFree(kind, action));
    co_return Entry{record, !result.isEarlier};
}

/// The entry that the server made for the action: one that no run has used, else a new one. The run starts on it at
/// once, so it is spent here, and not before. Empty when there is none, and the player has been told why.
Task<std::optional<Entry>> Enter(Owner& owner, std::string kind, Json action, Json prices) {
    std::optional<Entry> entry;
    if (auto kept = EntryRoads::KeptFor(kind, action)) {
        entry = Entry{*kept};
    } else {
        entry = co_await Pay(owner, kind, action, prices);
    }
    if (entry && !EntryRoads::Spend(kind, action, entry->record)) {
        MessagePanel::ShowFailure(Files::FailedForRoom() ? "dsc_entry_not_spent" : "dsc_entry_not_spent_written");
        co_return std::nullopt;
    }
    co_return entry;
}

}  // namespace

Owner::~Owner() {
    Settled();
}

void Owner::WalkAway() {
    // The player walks away by leaving the play scene, which a message would go with: the lobby tells it.
    if (!kind.empty() && !PaidActions::I().Leave(kind, action))
        TransitionManager::I().leavingFailure = Files::FailedForRoom() ? "dsc_leave_not_kept" : "dsc_leave_not_written";
    Settled();
}

void Owner::Awaits(std::string awaited, Json awaitedAction) {
    Settled();
    kind = std::move(awaited);
    action = std::move(awaitedAction);
    EntryRoads::Await(kind, action);
}

void Owner::Settled() {
    if (kind.empty()) return;
    EntryRoads::StopAwaiting(kind, action);
    kind.clear();
}

Task<bool> EnterCompetition(Owner& owner, bool costsLife) {
    const std::string url = CurrentRun::Game().header.url;
    const Json lives = Json::Object({{"currency", GamesparksCurrencyHelper::kExtraLifeCode}, {"amount", 1}});
    const auto entry = co_await Enter(owner, kCompetitionEntry, EntryRoads::CompetitionEntry(url),
                                      costsLife ? Json::Array({lives}) : Json::Array());
    if (!entry) co_return false;

    UserData& user = UserData::I();
    user.currentScoreId = entry->record["_id"].AsString();
    if (!user.HasUserScores(url)) user.SaveUserScores(url, -1);
    if (costsLife && entry->isNew) SpendLives(1);
    co_return true;
}

Task<bool> EnterTournament(Owner& owner) {
    const Json tournament = TransitionManager::I().CurrentTournamnet();
    const Json action = EntryRoads::TournamentEntry(tournament["tournamentRef"].AsString());
    UserData::I().currentEntryId.clear();
    const auto entry = co_await Enter(owner, kTournamentEntry, action, tournament["cost"]);
    if (!entry) co_return false;
    UserData::I().currentEntryId = entry->record[EntryRoads::kEntryRequestId].AsString();
    co_return true;
}

Task<bool> EnterStage(Owner& owner) {
    UserData& user = UserData::I();
    const Json stage = TransitionManager::I().CurrentStage();
    const std::string stageRef = stage["stageRef"].AsString();
    const int betTier = user.currentBetTier;
    user.currentEntryId.clear();
    const auto entry = co_await Enter(owner, kStageEntry, EntryRoads::StageEntry(stageRef, betTier),
                                      Json::Array({EntryRoads::StageCost(stageRef, betTier)}));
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
    if (!result.IsDone()) {
        TellFailure(
            EntryRoads::kPracticeSubmission, action, result, Json::Array(),
            onLearnt ? std::move(onLearnt) : [](const PaidResult&) {});
    }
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
