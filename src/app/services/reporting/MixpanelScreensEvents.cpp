/*
 * Turns what the player sees and taps, along with reviews, ads, attribution callbacks and the end
 * of a session, into analytics events. A method picks the event name, pairs its arguments with
 * property names and hands both to SendWithState, which adds the wallet and state before tracking.
 * The star rating builds its properties by hand, because one of them is optional, and joins the
 * same path one step later, at TrackWithState. Nothing here writes to the profile or flushes, so
 * the events wait in the client's queue.
 */
#include <array>

#include "app/services/reporting/MixpanelWrapper.h"

namespace zelto {

void MixpanelWrapper::OnLeaderboardViewed(Text userID, Text gameID, Text platform) {
    SendWithState("Leaderboard Viewed", {{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}});
}

// The event name, not a property, tells this board from the general one, so a count of leaderboard
// views has to add up both names.
void MixpanelWrapper::OnLeaderboardThisMonthViewed(Text userID, Text gameID, Text platform) {
    SendWithState("Leaderboard Month Viewed", {{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}});
}

void MixpanelWrapper::OnLeaderboardClose(Text userID, Text gameID, Text platform) {
    SendWithState("Leaderboard Close", {{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}});
}

void MixpanelWrapper::OnSideMenuViewed(Text userID, Text platform) {
    SendWithState("Side Menu Viewed", {{"UserID", userID}, {"Platform", platform}});
}

// Takes `source` first, unlike its neighbours. The arguments share one type, so a call in the
// wrong order compiles and files the values under the wrong names.
void MixpanelWrapper::OnExtraLifeScreenViewed(Text source, Text userID, Text platform) {
    SendWithState("Extra Life Screen Viewed", {{"UserID", userID}, {"Platform", platform}, {"Source", source}});
}

void MixpanelWrapper::OnEditProfileViewed(Text userID, Text platform) {
    SendWithState("Edit Profile Viewed", {{"UserID", userID}, {"Platform", platform}});
}

void MixpanelWrapper::OnPromoTileTappedViewed(Text userID, Text platform, Text projectName, Text projectHref,
                                              Text promoID) {
    SendWithState("PromoTile_tapped", {{"UserID", userID},
                                       {"Platform", platform},
                                       {"Project Name", projectName},
                                       {"Project Href", projectHref},
                                       {"Promo ID", promoID}});
}

void MixpanelWrapper::OnProfileViewed(Text userID, Text platform) {
    SendWithState("Profile Viewed", {{"UserID", userID}, {"Platform", platform}});
}

void MixpanelWrapper::OnSecretGamePopViewed(Text userID, Text platform) {
    SendWithState("Secret Game Pop Viewed", {{"UserID", userID}, {"Platform", platform}});
}

void MixpanelWrapper::OnPushNotificationsRequestViewed(Text userID, Text platform) {
    SendWithState("Push Notification Request Viewed", {{"UserID", userID}, {"Platform", platform}});
}

// Records that the request was answered but not how, as the answer is not among the arguments.
void MixpanelWrapper::OnPushNotificationsRequestResponded(Text userID, Text platform) {
    SendWithState("Push Notification Request Responded", {{"UserID", userID}, {"Platform", platform}});
}

void MixpanelWrapper::OnOpenWinBanner(Text prize, Text gameName, Text /*wexorHref*/) {
    SendWithState("Player Win", {{"Prize", prize}, {"Game Name", gameName}});
}

void MixpanelWrapper::StarsReview(Text userID, Text gameID, Text platform, int rating) {
    // Ordered by rating, lowest first, so the position in the array carries the meaning.
    constexpr std::array kVotes{"Dislike", "Meh", "Like"};
    Json properties = Json::Object({{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}});
    // Ratings count from 1 and the array from 0, so a 3 reads kVotes[2], "Like". A 0 or a 4 fails
    // the check, which keeps the index in bounds; the event then goes out without "Vote".
    if (rating >= 1 && rating <= std::ssize(kVotes)) properties.Set("Vote", kVotes[rating - 1]);
    TrackWithState("Voted", properties);
}

void MixpanelWrapper::OnReviewShowed(Text userID, Text platform) {
    SendWithState("Review Pop Displayed", {{"UserID", userID}, {"Platform", platform}});
}

void MixpanelWrapper::OnReviewAgreed(Text userID, Text platform) {
    SendWithState("Review Yes", {{"UserID", userID}, {"Platform", platform}});
}

void MixpanelWrapper::OnReviewDiscard(Text userID, Text platform) {
    SendWithState("Review No", {{"UserID", userID}, {"Platform", platform}});
}

// An attempt and its outcome are separate events with no shared id, so they can be matched just by
// user, mediator and time.
void MixpanelWrapper::OnAdShowAttempt(Text userID, Text mediator, Text platform) {
    SendWithState("Ads show attempt", {{"UserID", userID}, {"Mediator", mediator}, {"Platform", platform}});
}

void MixpanelWrapper::OnAdShowSuccess(Text userID, Text mediator, Text platform) {
    SendWithState("Ads show success", {{"UserID", userID}, {"Mediator", mediator}, {"Platform", platform}});
}

void MixpanelWrapper::OnAdShowFailed(Text userID, Text mediator, Text cause, Text platform) {
    SendWithState("Ads show failed",
                  {{"UserID", userID}, {"Mediator", mediator}, {"Cause", cause}, {"Platform", platform}});
}

void MixpanelWrapper::OnAdLeavingApplication(Text userID, Text mediator, Text platform) {
    SendWithState("Ads show success", {{"UserID", userID}, {"Mediator", mediator}, {"Platform", platform}});
}

// The attribution callbacks pass no user id, so these events have no "UserID" property.
void MixpanelWrapper::OnAFAttributionReceivedWithError(Text error) {
    SendWithState("AF Attribution Received With Error", {{"Error", error}});
}

void MixpanelWrapper::OnAFAppOpenAttribution(Text validateResult) {
    SendWithState("AF AppOpen Attribution", {{"ValidateResult", validateResult}});
}

void MixpanelWrapper::OnAFAppOpenAttributionFailure(Text error) {
    SendWithState("AF AppOpen Attribution Failure", {{"Error", error}});
}

// Queues the event without a flush, so at quitting its delivery rests on a later one, such as that
// in DoDestroy.
void MixpanelWrapper::OnAppQuit(Text userID, Text gameID, Text platform) {
    SendWithState(EVENT_SESSION_LENGTH, {{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}});
}

}  // namespace zelto
