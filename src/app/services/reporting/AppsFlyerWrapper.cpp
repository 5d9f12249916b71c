/*
 * Starts the attribution client and sends it the key actions of a user as named events. The public
 * methods only choose an event name and its values; Track does the sending. Before each event it
 * tries to set the user id, so a user who signs in after Start is still tied to the events that
 * follow.
 */
#include "app/services/reporting/AppsFlyerWrapper.h"

#include "app/services/reporting/AppsFlyerTrackerCallbacks.h"
#include "platform/core/Settings.h"
#include "platform/device/Attribution.h"
#include "server/UserData.h"

namespace zelto {

void AppsFlyerWrapper::Start() {
    // The listeners are added before the client starts, so that they can be in place for its first
    // results.
    GetNode().AddComponent<AppsFlyerTrackerCallbacks>();
    const Settings& settings = Service<Settings>();
    Service<Attribution>().Start(settings.Text("appsFlyerKey"), settings.Text("packageName"));
    SetCustomerUserID();
}

void AppsFlyerWrapper::SetCustomerUserID() {
    // While nobody is signed in the flag stays false, and the next event tries again. Once an id
    // is set, this returns at once.
    if (isCustomerUserdIdSet || !UserData::I().IsLogin()) return;
    Service<Attribution>().SetCustomerUserId(UserData::I().UserID());
    isCustomerUserdIdSet = true;
}

void AppsFlyerWrapper::Track(const std::string& event, std::initializer_list<Json::Member> values) {
    SetCustomerUserID();
    Service<Attribution>().Track(event, Json::Object(values));
}

void AppsFlyerWrapper::OnPhoneNumberSent(const std::string& userId) {
    Track("af_phonesent", {{"af_user", userId}});
}

// The event carries no values; the user is known only through the customer id, if it is set by
// then.
void AppsFlyerWrapper::OnSignupSuccess(const std::string& /*userId*/) {
    Track("af_signup", {});
}

void AppsFlyerWrapper::OnPracticeGame(const std::string& userId, const std::string& gameId) {
    Track("af_practice", {{"af_user", userId}, {"af_game", gameId}});
}

void AppsFlyerWrapper::OnPlayJust4FunGame(const std::string& userId, const std::string& gameId) {
    Track("af_play_just4fun_game", {{"af_user", userId}, {"af_game", gameId}});
}

void AppsFlyerWrapper::OnTournamentGame(const std::string& userId, const std::string& gameId) {
    Track("af_tournament", {{"af_user", userId}, {"af_game", gameId}});
}

// A practice score sent in officially counts as a tournament game, so it arrives under the same
// event name as one.
void AppsFlyerWrapper::OnSendPractiseScoreToOfficial(const std::string& userId, const std::string& gameId) {
    OnTournamentGame(userId, gameId);
}

void AppsFlyerWrapper::OnReferralUsed(const std::string& userId, const std::string& code) {
    Track("af_refer", {{"af_user", userId}, {"af_code", code}});
}

void AppsFlyerWrapper::OnReferralShared(const std::string& userId, const std::string& code) {
    Track("af_refershared", {{"af_user", userId}, {"af_code", code}});
}

}  // namespace zelto
