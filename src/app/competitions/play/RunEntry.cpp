/*
 * Pays for a run and answers whether it may start. Each entry sends its request with an id that
 * `PendingActions` gives for an action name, and settles or concludes that action once it can
 * judge the outcome. They differ in how they treat a missing reply: a competition looks for its
 * record on the server, while tournaments and stages compare balances with a `WalletSnapshot`
 * taken before the request.
 */
#include "app/competitions/play/RunEntry.h"

#include <algorithm>
#include <utility>

#include "app/competitions/play/CurrentRun.h"
#include "app/flow/TransitionManager.h"
#include "app/lobby/store/PaymentPanels.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "platform/core/Services.h"
#include "server/ScoreOutbox.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"
#include "server/backend/PendingActions.h"
#include "server/backend/WalletSnapshot.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto::RunEntry {
namespace {

/// The value of an entry record; leaderboards pass over it.
constexpr float kNoScoreYet = -1;

/// After a paid entry whose reply never came and which the player state does not show paid.
void ShowNoConnection() {
    MessagePanel::ShowFailure("dsc_no_connection");
}

/// Whether the player state fetched since `before` shows every {"currency", "amount"} of `costs` paid.
bool ShowsPaid(const WalletSnapshot& before, const Json& costs) {
    // An empty list counts as paid, as there is no currency to check.
    return std::ranges::all_of(costs.Items(), [&before](const Json& cost) {
        return before.ShowsSpent(cost["currency"].AsString(), cost["amount"].AsInt());
    });
}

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
    // Tiers count from 1, so tier 1 reads index 0, and `betTier` must not be 0. A tier without a
    // cost object of its own falls back to the stage's cost.
    const Json tierCost = tiers[static_cast<std::size_t>(betTier - 1)]["costType"];
    return tierCost.IsObject() ? tierCost : stage["costType"];
}

}  // namespace

Task<bool> EnterCompetition(bool costsLife) {
    UserData& user = UserData::I();
    const ZeltoBuilder::ApiDataWexorHeader game = CurrentRun::Game().header;
    // Emptied before the request, so that after a failed entry `SendScores` finds no id and does
    // not write the score into an older record.
    const std::string previousEntry = std::exchange(user.currentScoreId, "");
    const std::string action = "ENTER_COMPETITION " + game.url;

    const HTTPReply reply = co_await ZeltoBuilder::ApiRequest::SendLeaderboardScore(
                                kNoScoreYet, user.UserHref(), game, false, Service<PendingActions>().IdFor(action))
                                .SendAsync();
    std::string entry = PostedScoreId(reply);
    // A refusal is a definite answer and skips this search.
    if (entry.empty() && !IsRefused(reply)) {
        // The post may have been carried out all the same: its record would be the newest one without a score.
        const HTTPReply held = co_await ZeltoBuilder::ApiRequest::GetUserOpenEntry(game, user.UserHref()).SendAsync();
        const Json found = IsCollection(held) ? held->DataAsJson()["objects"][0] : Json();
        // The previous entry was there before this post, so finding it again does not show that
        // the post arrived.
        if (found["_id"].AsString() != previousEntry) entry = found["_id"].AsString();
        if (entry.empty()) co_return false;  // Unknown still: the next press sends the same request again.
    }
    // Reached only once the outcome is known, be it an entry or a refusal.
    Service<PendingActions>().Settle(action);
    if (entry.empty()) co_return false;

    user.currentScoreId = entry;
    // A player who already has a score keeps it; the placeholder is only for a first entry.
    if (!user.HasUserScores(game.url)) user.SaveUserScores(game.url, kNoScoreYet);
    if (costsLife) SpendLives(1);
    co_return true;
}

Task<bool> EnterTournament() {
    co_await ScoreOutbox::I().SendWaitingScores();
    const Json tournament = TransitionManager::I().CurrentTournamnet();
    const std::string tournamentRef = tournament["tournamentRef"].AsString();
    const std::string action = "PLAY_TOURNAMENT " + tournamentRef;
    // Must be taken before the request, since `ShowsPaid` judges by what was spent after it.
    const WalletSnapshot before;
    const GSDataResponse reply = co_await GamesparksManager::I().PlayTournament(
        tournamentRef, ZeltoABTweekUtils::GetMissionsVersionTweek(), Service<PendingActions>().IdFor(action));
    // A request without an answer still counts as entered when the balances show the whole price
    // gone. A definite refusal does not get this second look.
    if (reply.success || (!reply.answered && ShowsPaid(before, tournament["cost"]))) {
        Service<PendingActions>().Settle(action);
        co_return true;
    }
    Service<PendingActions>().Conclude(action, reply);
    if (!reply.answered) {
        ShowNoConnection();
    } else if (const auto shortfall = Shortfall(tournament["cost"])) {
        // The panel is given its currency before it opens. A refusal despite sufficient funds
        // opens no panel here.
        Windows::Get<InsufficientFundsPanel>(WindowNames::kInsufficientFundsPanel)->Init(*shortfall);
        Windows::OpenModal(WindowNames::kInsufficientFundsPanel);
    }
    co_return false;
}

Task<bool> EnterStage() {
    co_await ScoreOutbox::I().SendWaitingScores();
    const UserData& user = UserData::I();
    const Json stage = TransitionManager::I().CurrentStage();
    const std::string stageRef = stage["stageRef"].AsString();
    const int betTier = user.currentBetTier;
    const std::string action = "PLAY_ARCADE_GAME_4 " + stageRef;
    const WalletSnapshot before;

    const GSDataResponse reply = co_await GamesparksManager::I().PlayArcadeGameM4(
        ZeltoABTweekUtils::GetStagesVersionTweek(), stageRef, betTier, Service<PendingActions>().IdFor(action));
    // The service can answer and still turn the run down, so the flag inside the JSON must be true
    // as well.
    bool isEntered = reply.success && Json::Parse(reply.json)["success"].AsBool();
    // The price of the chosen tier is checked here, since that is what the backend takes.
    if (!reply.answered) isEntered = ShowsPaid(before, Json::Array({EntryCost(stage, betTier)}));
    isEntered ? Service<PendingActions>().Settle(action) : Service<PendingActions>().Conclude(action, reply);
    if (!reply.answered && !isEntered) ShowNoConnection();
    if (!isEntered) co_return false;

    const Json cost = stage["costType"];
    const std::string currency = GamesparksCurrencyHelper::GetCurrencyNameFromCode(cost["currency"].AsString());
    MixpanelWrapper::I().OnGameStartCurrencySpend(user.UserID(), user.PlatformSignIn(), currency,
                                                  cost["amount"].AsInt(), stageRef, stage["wexorID"].AsString(),
                                                  betTier);
    MixpanelWrapper::I().OnIncrementTotalCurrencySpent(currency, cost["amount"].AsFloat());
    co_return true;
}

std::string PostedScoreId(const HTTPReply& reply) {
    // An empty id is how `EnterCompetition` learns that the reply brought no record.
    return Succeeded(reply) ? reply->DataAsJson()["_id"].AsString() : "";
}

void SpendLives(int count) {
    UserData::I().CurrentUser().DecreaseLives(count);
    MixpanelWrapper::I().OnIncrementTotalCurrencySpent("el", static_cast<float>(count));
}

}  // namespace zelto::RunEntry
