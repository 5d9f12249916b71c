/*
 * Carries events from the wrapper's methods to the analytics bridge. They take one of two paths:
 * Send tracks them as given, while the state-carrying senders meet in TrackWithState, which adds
 * wallet and player data just before tracking. Tracking queues an event without flushing it, so
 * the flushes on pause and on destruction push out what is left.
 */
#include "app/services/reporting/MixpanelWrapper.h"

#include "app/services/reporting/ZeltoInAppMessageUtils.h"
#include "platform/core/Strings.h"
#include "platform/device/Analytics.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"

namespace zelto {

namespace Bridge = ZeltoInAppMessageUtils;

void MixpanelWrapper::Identify(Text userID) {
    Bridge::Identify(userID);
}

// Flushes at once instead of leaving the new link in the queue until the next pause.
void MixpanelWrapper::Alias(Text alias) {
    Bridge::Alias(alias);
    Bridge::Flush();
}

void MixpanelWrapper::CheckMessages() {
    Bridge::CheckMessages();
}

void MixpanelWrapper::CheckABExperiments() {
    Bridge::CheckABExperiments();
}

void MixpanelWrapper::OnAppPause(bool paused) {
    // A paused app can be killed without further notice, so the queue is emptied now. Resuming
    // needs nothing.
    if (paused) Bridge::Flush();
}

void MixpanelWrapper::DoDestroy() {
    // Not through the bridge, which would bring back an activity wrapper that has ended already.
    if (Analytics* client = FindService<Analytics>()) client->Flush();
}

void MixpanelWrapper::AddWalletAndStateProperties(Json& props) const {
    const GamesparksConfigUpdater* configuration = GamesparksConfigUpdater::IfInited();
    // On this early return `props` stays as it was, and the caller still tracks the event, just
    // without state.
    if (!configuration || configuration->UserDataJson().empty()) return;

    const Json userInfos = configuration->UserInfos();
    for (const auto& [code, value] : userInfos["currencyInfos"].Members()) {
        // Balances are read as text, and one that does not parse is left out rather than sent as
        // 0. If a code maps to "gem", the text "120" gives "gem_amount" with the number 120.
        const auto amount = Strings::ParseInt(value.AsString());
        if (amount) props.Set(GamesparksCurrencyHelper::GetCurrencyNameFromCode(code) + "_amount", *amount);
    }
    const ZeltoBuilder::ApiDataUser& user = UserData::I().CurrentUser();
    props.Set("el_amount", user.extraLives);
    props.Set("xp_amount", userInfos["xpInfos"]["nbrOfXpsInThatLevel"].AsInt());
    // Tests whether there is a value, not whether it is zero: an account made today sends 0, an
    // unknown age sends nothing.
    if (const auto days = user.DaysSinceCreation()) props.Set("Days_Since_Install", *days);
}

void MixpanelWrapper::ReportLoadingTimes(const std::vector<std::pair<std::string, TimeSpan>>& timings) {
    Json properties = PropertiesOf(SignedInUser());
    // The stage name becomes the key, so a stage called "UserID" or "Platform" would clash with
    // the properties set above.
    for (const auto& [name, duration] : timings) properties.Set(name, duration.TotalSeconds());
    // Goes straight to the bridge, so loading times carry no wallet or state.
    Bridge::TrackMap("app_loading_timings", properties);
}

// These event keys have no "$", unlike the profile's, and "is_fb" is sent as raw text instead of
// being parsed.
void MixpanelWrapper::OnAppsFlyerFBInstall(const InstallAttribution& attribution) {
    const Properties properties{
        {"af_status", attribution.afStatus},     {"is_fb", attribution.isFb},
        {"ad_id", attribution.fbSource},         {"campaign", attribution.campaign},
        {"campaign_id", attribution.campaignId}, {"adset", attribution.adset},
        {"adset_id", attribution.adsetId},       {"adgroup", attribution.adGroup},
        {"adgroup_id", attribution.adGroupId},   {"media_source", attribution.ReportedMediaSource()},
    };
    Send("AF Attribution Received", properties);
    attribution.Store();
}

MixpanelWrapper::Sender MixpanelWrapper::SignedInUser() {
    return {UserData::I().UserID(), UserData::I().PlatformSignIn()};
}

Json MixpanelWrapper::PropertiesOf(const Sender& sender, Properties more) {
    Json properties = Json::Object({{"UserID", sender.userID}, {"Platform", sender.platform}});
    for (const auto& [key, value] : more) properties.Set(key, value);
    return properties;
}

void MixpanelWrapper::Send(Text name, Properties properties) {
    // An event without properties takes the bridge's plain call, which needs no map.
    if (std::empty(properties)) {
        Bridge::Track(name);
    } else {
        Bridge::TrackMap(name, Json::Object(properties));
    }
}

void MixpanelWrapper::SendWithState(Text name, Properties properties) const {
    TrackWithState(name, Json::Object(properties));
}

void MixpanelWrapper::SendAsUser(Text name, Properties properties) const {
    TrackWithState(name, PropertiesOf(SignedInUser(), properties));
}

void MixpanelWrapper::SendTransaction(Text name, const Sender& sender, const Transaction& transaction,
                                      Properties more) const {
    Json properties = PropertiesOf(sender);
    properties.Set("currency_type", transaction.currencyType).Set("transaction_type", transaction.transactionType);
    properties.Set("amount", transaction.amount).Set("source", transaction.source);
    for (const auto& [key, value] : more) properties.Set(key, value);
    TrackWithState(name, properties);
}

// State goes in after the caller's own properties, so an event should not use names such as
// "el_amount" or "xp_amount" for something else.
void MixpanelWrapper::TrackWithState(Text name, Json properties) const {
    AddWalletAndStateProperties(properties);
    Bridge::TrackMap(name, properties);
}

}  // namespace zelto
