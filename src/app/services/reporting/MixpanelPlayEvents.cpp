/*
 * Reports what players do: following others, inviting friends, sharing, playing and sending
 * scores, along with failed requests. Each method maps its arguments to one event name and its
 * properties, and keeps no state. All but SendScoresError go through SendWithState. Event and
 * property names are the keys by which the analytics service groups its data, so renaming one
 * splits its history in two.
 */
#include "app/services/reporting/MixpanelWrapper.h"

namespace zelto {

void MixpanelWrapper::OnFollowerLeaderboard(Text projectName, Text projectHref) {
    SendWithState("Follow Leaderboard", {{"Project Name", projectName}, {"Project Href", projectHref}});
}

// Following, unfollowing and viewing a player share the same three properties, so the events can
// be compared by source.
void MixpanelWrapper::OnFollow(Text userID, Text userName, Text source) {
    SendWithState("Follow", {{"UserID", userID}, {"UserName", userName}, {"Source", source}});
}

void MixpanelWrapper::OnUnfollow(Text userID, Text userName, Text source) {
    SendWithState("Unfollow", {{"UserID", userID}, {"UserName", userName}, {"Source", source}});
}

void MixpanelWrapper::OnPlayerViewed(Text userID, Text userName, Text source) {
    SendWithState("Player Viewed", {{"UserID", userID}, {"UserName", userName}, {"Source", source}});
}

// Only the link of the tapped user is sent, without an id or a name.
void MixpanelWrapper::OnTapOnUserAvatar(Text tappedUserHref) {
    SendWithState("Tap On User Avatar", {{"TappedUserHref", tappedUserHref}});
}

// Opening the screen and inviting a friend carry the same properties, so invitations can be set
// against openings for each source.
void MixpanelWrapper::OnFriendsScreenOpen(Text userID, Text platform, Text source) {
    SendWithState("Invite friends screen opened", {{"UserID", userID}, {"Platform", platform}, {"Source", source}});
}

void MixpanelWrapper::OnFriendInvited(Text userID, Text platform, Text source) {
    SendWithState("Friend invited", {{"UserID", userID}, {"Platform", platform}, {"Source", source}});
}

void MixpanelWrapper::OnConnectAddressBook(Text userID, Text platform) {
    SendWithState("Connect Addressbok", {{"UserID", userID}, {"Platform", platform}});
}

void MixpanelWrapper::OnFriendsScreenSearch(Text userID, Text platform) {
    SendWithState("Find Friends Search", {{"UserID", userID}, {"Platform", platform}});
}

// Differs from the plain search event by its source, and is an event of its own. Calling both for
// one search would give two events.
void MixpanelWrapper::OnFriendsScreenSearchDetailed(Text userID, Text platform, Text source) {
    SendWithState("Find Friends Search Detailed", {{"UserID", userID}, {"Platform", platform}, {"Source", source}});
}

// The attribution service has its own event for this in AppsFlyerWrapper, which carries only the
// user and the code. Neither method calls the other, so a caller that wants both must call both.
void MixpanelWrapper::OnReferralUsed(Text userID, Text gameID, Text platform, Text code) {
    SendWithState("Referral", {{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}, {"ReferralCode", code}});
}

// Adds the kind of invitation to the properties of a used referral. The code has the same property
// name in both, so a share can be matched with its later use.
void MixpanelWrapper::OnReferralShared(Text userID, Text gameID, Text platform, Text code, Text inviteType) {
    SendWithState("ReferralShared", {{"UserID", userID},
                                     {"GameID", gameID},
                                     {"Platform", platform},
                                     {"ReferralCode", code},
                                     {"InviteType", inviteType}});
}

// Sharing a GIF and making one are separate events with equal properties, so the share of GIFs
// that are passed on can be worked out.
void MixpanelWrapper::OnGifShared(Text userID, Text gameID, Text platform) {
    SendWithState("Gif Shared", {{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}});
}

void MixpanelWrapper::OnMakeGif(Text userID, Text gameID, Text platform) {
    SendWithState("Make Gif", {{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}});
}

// The three kinds of game are separate events and not one event with a type. Practice alone names
// the screen it was started from.
void MixpanelWrapper::OnPracticeGame(Text userID, Text gameID, Text platform, Text screen, Text wexorType) {
    SendWithState("Practice Game", {{"UserID", userID},
                                    {"GameID", gameID},
                                    {"Platform", platform},
                                    {"Screen", screen},
                                    {"Wexor Type", wexorType}});
}

// Carries neither a screen nor a "Wexor Type", so a report broken down by that type leaves these
// games out.
void MixpanelWrapper::OnJust4FunGame(Text userID, Text gameID, Text platform) {
    SendWithState("Just4Fun Game", {{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}});
}

void MixpanelWrapper::OnTournamentGame(Text userID, Text gameID, Text platform, Text wexorType) {
    SendWithState("Tournament Game",
                  {{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}, {"Wexor Type", wexorType}});
}

void MixpanelWrapper::OnGameStopped(Text userID, Text gameID, Text platform) {
    SendWithState("Game-stopped", {{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}});
}

// The count is sent as a number and not as text, so the service can add it up: two events with 1
// and 2 make 3 lives.
void MixpanelWrapper::OnLifeUsed(Text userID, Text gameID, Text platform, int count) {
    SendWithState("Use Life", {{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}, {"Count", count}});
}

// The game is sent under "Name" here, so a filter on "GameID" does not find this event.
void MixpanelWrapper::OnSecretGame(Text name) {
    SendWithState("secret-game", {{"Name", name}});
}

// The name is sent as "GameID", as a game's id is its name. This event thus lines up with those
// that are given an id.
void MixpanelWrapper::OnScoreScreenDisplayed(float score, Text gameName, Text playType) {
    SendWithState("Score Screen Displayed", {{"Score", score}, {"GameID", gameName}, {"PlayType", playType}});
}

void MixpanelWrapper::OnScoreSentSuccess(float score, Text gameName) {
    SendWithState("Score Submitted Success", {{"Score", score}, {"GameID", gameName}});
}

// A failure has its own event name and adds the error text, so the success event counts only
// scores that arrived.
void MixpanelWrapper::OnScoreSentFailure(float score, Text gameName, Text errorMessage) {
    SendWithState("Score Submitted Failure", {{"Score", score}, {"GameID", gameName}, {"Error", errorMessage}});
}

// The number goes under "Scores", while the score events above use "Score". A report over both
// kinds has to read the two properties.
void MixpanelWrapper::OnSendPractiseScoreToOfficial(float scores, Text gameID) {
    SendWithState("Practice Score Submitted", {{"Scores", scores}, {"GameID", gameID}});
}

void MixpanelWrapper::OnSendPractiseScoreToOfficialFailure(float scores, Text gameID, Text errorMessage) {
    SendWithState("Practice Score Submitted Failure",
                  {{"Scores", scores}, {"GameID", gameID}, {"Error", errorMessage}});
}

// Sent through SendAsUser, with the error under a lower-case "error". The failure events around it
// use "Error", so a search on one property does not find the other.
void MixpanelWrapper::SendScoresError(Text error) {
    SendAsUser("send_score_error", {{"error", error}});
}

// The three failures from here on take the user id from the caller and share the properties
// "UserID" and "Error"; only the event name tells which request failed.
void MixpanelWrapper::OnGetUserWinsFailure(Text userID, Text errorMessage) {
    SendWithState("Get User Wins Failure", {{"UserID", userID}, {"Error", errorMessage}});
}

void MixpanelWrapper::OnGetUserDataFailure(Text userID, Text errorMessage) {
    SendWithState("Get User Data Failure", {{"UserID", userID}, {"Error", errorMessage}});
}

void MixpanelWrapper::OnUserTestAuthenticationFailure(Text userID, Text errorMessage) {
    SendWithState("User Test Authentication Failure", {{"UserID", userID}, {"Error", errorMessage}});
}

}  // namespace zelto
