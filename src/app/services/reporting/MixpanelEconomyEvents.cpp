/*
 * Reports what a player gains and spends, and the progress of missions, quests and prize sets.
 * Movements of currency or score go through SendTransaction as a user, a transaction and, for
 * some, extra properties. Progress without an amount goes through SendAsUser. Some methods are
 * given the user id and platform by the caller, while others take them from SignedInUser.
 */
#include "app/services/reporting/MixpanelWrapper.h"

namespace zelto {
namespace {

// The direction of a transaction is told by these words and not by the sign of the amount, so
// callers pass the amount spent as it is.
constexpr const char* kCredit = "credit";
constexpr const char* kDebit = "debit";

// Mission 3 becomes "mission_3". Rewards use this name as their source and progress events as
// their reference, so the two can be matched in the reports.
std::string MissionName(int missionIndex) {
    return "mission_" + std::to_string(missionIndex);
}

// Stage "s1" and quest "q2" give "s1_q2". The stage is part of the name, so quests with the same
// reference in two stages stay apart.
std::string QuestName(const std::string& stageRef, const std::string& questRef) {
    return stageRef + "_" + questRef;
}

}  // namespace

// The transaction is filled by position: currency, direction, amount, source. Three of these are
// texts, so two of them swapped would still compile and be reported under the wrong property.
void MixpanelWrapper::OnGameStartCurrencySpend(Text userID, Text platform, Text currencyType, int amount, Text source,
                                               Text gameId, int betTier) {
    SendTransaction("gameStart_currency_spend", {userID, platform}, {currencyType, kDebit, amount, source},
                    {{"Game_id", gameId}, {"bet_tier", betTier}});
}

// Score is reported as if it were a currency, with the fixed name "score" in the place of the
// currency type.
void MixpanelWrapper::OnGameEndScoreReceive(Text userID, Text platform, int amount, Text source, Text gameId) {
    SendTransaction("gameEnd_score_receive", {userID, platform}, {"score", kCredit, amount, source},
                    {{"Game_id", gameId}});
}

void MixpanelWrapper::OnGameEndRewardReceive(Text userID, Text platform, Text currencyType, int amount, Text source,
                                             Text gameId) {
    SendTransaction("gameEnd_reward_receive", {userID, platform}, {currencyType, kCredit, amount, source},
                    {{"Game_id", gameId}});
}

// The source is fixed, and the level reached goes along as an extra property.
void MixpanelWrapper::OnplayerLevelUpRewardReceive(Text userID, Text platform, Text currencyType, int amount,
                                                   int level) {
    SendTransaction("playerLvlup_reward_receive", {userID, platform}, {currencyType, kCredit, amount, "playerLvlup"},
                    {{"level", level}});
}

// The event is named after the completed stage, although the method speaks of the unlock.
void MixpanelWrapper::OnStageUnlock(Text userID, Text platform, Text currencyType, int amount, Text source) {
    SendTransaction("stage_complete_reward_receive", {userID, platform}, {currencyType, kCredit, amount, source});
}

void MixpanelWrapper::OnCollectorRewardReceive(Text userID, Text platform, Text currencyType, int amount) {
    SendTransaction("collector_reward_receive", {userID, platform}, {currencyType, kCredit, amount, "system"});
}

void MixpanelWrapper::OnGatchaBoxRewardReceive(Text userID, Text platform, Text currencyType, int amount,
                                               Text boxReference) {
    SendTransaction("gachaBox_reward_receive", {userID, platform}, {currencyType, kCredit, amount, boxReference});
}

// Sends the same event as OnGatchaBoxRewardReceive, but for the signed-in user and with a fixed
// source instead of a box reference. Reports on that event therefore mix both kinds of source.
void MixpanelWrapper::OnGachaBoxRewardReceived(Text currency, int amount) {
    SendTransaction("gachaBox_reward_receive", SignedInUser(), {currency, kCredit, amount, "mystery box"});
}

void MixpanelWrapper::OnInitialCurrencyReceive(Text userID, Text platform, Text currencyType, int amount) {
    SendTransaction("initial_currency_receive", {userID, platform}, {currencyType, kCredit, amount, "system"});
}

void MixpanelWrapper::OnMissionRewardReceived(Text currency, int amount, int missionIndex) {
    SendTransaction("mission_reward_receive", SignedInUser(), {currency, kCredit, amount, MissionName(missionIndex)});
}

void MixpanelWrapper::OnQuestRewardReceived(Text currency, int amount, Text stageRef, Text questRef) {
    SendTransaction("quest_reward_receive", SignedInUser(), {currency, kCredit, amount, QuestName(stageRef, questRef)});
}

// Here the caller says whether it is a credit or a debit, and should use the same two words as the
// constants above. The amount may have a fraction, unlike the whole numbers of the other methods.
void MixpanelWrapper::OnInnerStorePurchase(Text currencyType, Text transactionType, float amount, Text source,
                                           Text storeItem) {
    SendTransaction("RS_purchase", SignedInUser(), {currencyType, transactionType, amount, source},
                    {{"store_item", storeItem}});
}

// No currency moves on activation or completion; a mission's reward is a separate event, sent by
// OnMissionRewardReceived.
void MixpanelWrapper::OnMissionActivated(int missionIndex) {
    SendAsUser("mission_activate", {{"mission_reference", MissionName(missionIndex)}});
}

void MixpanelWrapper::OnMissionComplete(int missionIndex) {
    SendAsUser("mission_complete", {{"mission_reference", MissionName(missionIndex)}});
}

void MixpanelWrapper::OnQuestActivated(Text stageRef, Text questRef) {
    SendAsUser("quest_activate", {{"quest_ref", QuestName(stageRef, questRef)}});
}

void MixpanelWrapper::OnQuestCompleted(Text stageRef, Text questRef) {
    SendAsUser("quest_complete", {{"quest_ref", QuestName(stageRef, questRef)}});
}

void MixpanelWrapper::OnPrizeSetCompleted(Text prizeSetRef) {
    SendAsUser("prizeSet_complete", {{"prizeSet_ref", prizeSetRef}});
}

}  // namespace zelto
