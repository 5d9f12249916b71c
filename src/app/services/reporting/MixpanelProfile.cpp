/*
 * Writes to a user's analytics profile, as opposed to the events that user causes. Absolute values
 * go through SetProfile and counters through Increment, and both take the same steps on the
 * bridge: identify the user, queue the changes, flush. Install attribution takes those steps too,
 * with a set-once call in the middle. Methods that are given no user id fall back on the one
 * UserData holds, so it has to be current when they run.
 */
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoInAppMessageUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/device/Activity.h"
#include "server/UserData.h"
#include "server/rest/ApiConsts.h"

namespace zelto {
namespace {

namespace ApiConsts = ZeltoBuilder::ApiConsts;
namespace Bridge = ZeltoInAppMessageUtils;

// Shared by three game modes; a second spelling would split the total over two properties.
constexpr const char* kTotalGames = "$total_games_played";

// Looked up on each call rather than cached, so a change of account is followed from the next
// update on.
const std::string& OwnId() {
    return UserData::I().UserID();
}

// One identify and one flush cover the whole list, so a mode's counter and the total travel
// together. A negative amount lowers the counters: -1 turns 5 into 4.
void Increment(std::initializer_list<std::string> counters, double amount = 1) {
    Bridge::Identify(OwnId());
    for (const std::string& counter : counters) Bridge::Increment(counter, amount);
    Bridge::Flush();
}

}  // namespace

// Identify has to come before the first Set, since profile values go to whichever user is
// identified at that moment.
void MixpanelWrapper::SetProfile(Text userID, Properties properties) {
    Bridge::Identify(userID);
    for (const auto& [key, value] : properties) Bridge::Set(key, value);
    Bridge::Flush();
}

void MixpanelWrapper::UserDataLoad(Text userID) {
    SetProfile(userID, {{"$app_version_string", ApiConsts::ApiVersion()},
                        {"$app_build_number", ToText(ApiConsts::kBuildNumber)}});
}

void MixpanelWrapper::ForceUpdateMixpanelData(Text userID, Text userLink, Text email, Text phone, Text name) {
    SetProfile(userID, {{"$userlink", userLink}, {"$email", email}, {"$phone", phone}, {"$name", name}});
}

void MixpanelWrapper::FillUserInfo(Text userID, Text /*gameID*/, Text /*platform*/, Text email, Text phone,
                                   Text createdAt, Text userName, Text advertisingId) {
    // The elements live as long as `profile` because the list is built straight from the braces; a
    // list filled by a later assignment would point at dead temporaries.
    const Properties profile{
        {"$userid", userID},
        {"$userlink", Format(ApiConsts::AdminUserTemplate(), userID)},
        {"$email", email},
        {"$phone", phone},
        {"$device_id", Service<Activity>().UniqueIdentifier()},
        {"$created", createdAt},
        {"$name", userName},
        {"$app_version_string", ApiConsts::ApiVersion()},
        {"$app_build_number", ToText(ApiConsts::kBuildNumber)},
        {"$android_GAID", advertisingId},
    };
    // These values are overwritten on each call. The attribution follows in a pass of its own
    // because its values are set once.
    SetProfile(userID, profile);
    if (const auto attribution = InstallAttribution::TakeStored()) FillAttributionInfo(userID, *attribution);
}

void MixpanelWrapper::FillAttributionInfo(Text userID, const InstallAttribution& attribution) {
    // An `isFb` that does not parse counts as false. True gives "$fb_campaign_name", false
    // "$campaign_name"; the keys from "$fb_source" down are the same for both.
    const std::string prefix = Strings::ParseBool(attribution.isFb).value_or(false) ? "$fb_" : "$";
    const Properties profile{
        {prefix + "campaign_name", attribution.campaign},
        {prefix + "campaign_id", attribution.campaignId},
        {prefix + "ad_set_name", attribution.adset},
        {prefix + "ad_set_id", attribution.adsetId},
        {prefix + "ad_group_name", attribution.adGroup},
        {prefix + "ad_group_id", attribution.adGroupId},
        {"$fb_source", attribution.fbSource},
        {"$af_status", attribution.afStatus},
        {"$media_source", attribution.ReportedMediaSource()},
        {"$medium", attribution.medium},
        {"$content", attribution.content},
        {"$term", attribution.term},
        {"$sub_campaign", attribution.subCampaign},
        {"$sub_id1", attribution.subId1},
        {"$sub_id2", attribution.subId2},
        {"$sub_id3", attribution.subId3},
        {"$sub_id4", attribution.subId4},
        {"$sub_id5", attribution.subId5},
    };
    Bridge::Identify(userID);
    // SetOnce keeps a value the profile already has, so SetProfile, which overwrites, would not do
    // here.
    for (const auto& [key, value] : profile) Bridge::SetOnce(key, value);
    Bridge::Flush();
}

void MixpanelWrapper::OnSetUserId(Text userID) {
    SetProfile(OwnId(), {{"$userid", userID}});
}

void MixpanelWrapper::OnDaysSinceRegistrationChanged(int daysSinceRegistration) {
    SetProfile(OwnId(), {{"$days_since_install", daysSinceRegistration}});
}

void MixpanelWrapper::OnPaymentEmailChanged(Text newEmail) {
    SetProfile(OwnId(), {{"$email", newEmail}});
}

void MixpanelWrapper::OnHandleChanged(Text newHandle) {
    SetProfile(OwnId(), {{"$name", newHandle}});
}

void MixpanelWrapper::OnIsReferred(Text isReferred) {
    SetProfile(OwnId(), {{"$is_reffered", isReferred}});
}

void MixpanelWrapper::OnWalletAmountsChanged(Text walletCurrency, int amount) {
    SetProfile(OwnId(), {{"$" + walletCurrency, amount}});
}

void MixpanelWrapper::OnTotalPrizeMoneyEarned(int totalMoneyEarned) {
    // An empty optional equals no int, so the first total is sent even when it is 0. Totals of 50,
    // 50 and 70 send twice, and a lower total counts as a change too.
    if (lastTotalMoneyEarned == totalMoneyEarned) return;
    SetProfile(OwnId(), {{"$total_prize_money_earned", totalMoneyEarned}});
    lastTotalMoneyEarned = totalMoneyEarned;
}

void MixpanelWrapper::OnIncrementPracticeGamesPlayed() {
    Increment({"$practice_games_played", kTotalGames});
}

void MixpanelWrapper::OnIncrementJust4FunGamesPlayed() {
    Increment({"$just4fun_games_played", kTotalGames});
}

void MixpanelWrapper::OnIncrementTournamentGamesPlayed() {
    Increment({"$tournament_games_played", kTotalGames});
}

// Leaves the shared total alone: one practice game and one submitted game raise it by 1, not 2.
void MixpanelWrapper::OnIncrementSubmittedGamesPlayed() {
    Increment({"$submitted_games_played"});
}

void MixpanelWrapper::OnIncrementFollowers() {
    Increment({"$following"});
}

void MixpanelWrapper::OnDecreaseFollowers() {
    Increment({"$following"}, -1);
}

// A `currencyType` of "gem" raises "$total_gem_spent". The type goes into the key unchanged, so
// its spelling and case choose the counter.
void MixpanelWrapper::OnIncrementTotalCurrencySpent(Text currencyType, float increment) {
    Increment({"$total_" + currencyType + "_spent"}, increment);
}

void MixpanelWrapper::OnIncrementTotalCurrencyPurchased(Text currencyType, float increment) {
    Increment({"$total_" + currencyType + "_purchased"}, increment);
}

}  // namespace zelto
