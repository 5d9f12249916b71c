/*
 * Gives the app a single object to report analytics through, with a typed method in place of a
 * loose event name and property list. Private helpers do the shared work: the Send family tracks
 * events with or without the player's state, and SetProfile overwrites profile values. The two
 * sign-in flows share one implementation chosen by a flow argument, and the V2 names are thin
 * forwards to it. Apart from the last prize total sent, the wrapper adds no data of its own; ids
 * and balances are read when a call needs them.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/services/reporting/InstallAttribution.h"
#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Json.h"
#include "platform/core/TimeSpan.h"

namespace zelto {

/// Product analytics: one method for each event and for each change of the user's profile. Most events also carry the
/// player's wallet and state. The names on the wire are the service's, misspellings included.
class MixpanelWrapper final : public GlobalSingletonBehaviour<MixpanelWrapper> {
public:
    using Text = const std::string&;
    // Affects the event name alone. Properties and profile changes are the same for both flows.
    enum class Flow { First, V2 };

    // Public, so that other code can name the event `OnAppQuit` sends without repeating the text.
    static constexpr const char* EVENT_SESSION_LENGTH = "Session Length";

    // Makes `userID` the user that later events and profile changes belong to. The profile methods
    // identify for themselves, so calling one of them with another id changes the current user
    // too.
    void Identify(Text userID);
    /// Links the anonymous user to a new id.
    void Alias(Text alias);
    void CheckMessages();
    void CheckABExperiments();
    /// The app takes no push messages, so there is nothing to register.
    void RegisterForNotifications() {}

    /// Adds the balances, the experience and the account's age; nothing while there is no player state.
    void AddWalletAndStateProperties(Json& props) const;

    // The profile of `userID`, or else of the signed-in user.

    void UserDataLoad(Text userID);
    // Replaces link, email, phone and name together. An empty argument is sent like any other, so
    // pass the present value for whatever should stay.
    void ForceUpdateMixpanelData(Text userID, Text userLink, Text email, Text phone, Text name);
    /// Also moves a stored install attribution into the profile.
    void FillUserInfo(Text userID, Text gameID, Text platform, Text email, Text phone, Text createdAt, Text userName,
                      Text advertisingId);
    // Unlike the other profile setters, keeps values that are already there: the first attribution
    // written wins.
    void FillAttributionInfo(Text userID, const InstallAttribution& attribution);
    // Stores `userID` as a property on the profile of the id `UserData` holds. It does not switch
    // to the new id; `Identify` does that.
    void OnSetUserId(Text userID);
    // Takes the current number of days, not a step to add. Events carry a value of their own,
    // worked out from the account's creation.
    void OnDaysSinceRegistrationChanged(int daysSinceRegistration);
    // Writes the same "$email" property as `FillUserInfo` and `ForceUpdateMixpanelData`, so the
    // latest call wins.
    void OnPaymentEmailChanged(Text newEmail);
    // The handle goes into "$name", the property `FillUserInfo` fills with the user name, so each
    // replaces the other.
    void OnHandleChanged(Text newHandle);
    // The text is sent as given, not turned into a bool, so callers have to agree on one spelling
    // for yes and no.
    void OnIsReferred(Text isReferred);
    /// `walletCurrency` is a name such as "el_wallet_amount".
    void OnWalletAmountsChanged(Text walletCurrency, int amount);
    /// Sends nothing when the total is the one sent last.
    void OnTotalPrizeMoneyEarned(int totalMoneyEarned);
    // Call it once for each game, since a repeated call counts the game again. Practice,
    // just-for-fun and tournament games also raise a common total.
    void OnIncrementPracticeGamesPlayed();
    void OnIncrementJust4FunGamesPlayed();
    void OnIncrementTournamentGamesPlayed();
    void OnIncrementSubmittedGamesPlayed();
    // Despite the name, the counter is "$following": the players this user follows, not those who
    // follow the user.
    void OnIncrementFollowers();
    // Subtracts 1 from the same counter with no lower limit here, so it should match an earlier
    // `OnIncrementFollowers`.
    void OnDecreaseFollowers();
    // `increment` is the size of this one spend, not the running total: spends of 10 and 5 raise
    // the counter by 15.
    void OnIncrementTotalCurrencySpent(Text currencyType, float increment);
    void OnIncrementTotalCurrencyPurchased(Text currencyType, float increment);

    // Signing up. `flow` picks the event of the first sign-in flow or its "V2" twin.

    void OnboardingStart();
    // The tutorial's screens share one event name, so `screen` is what tells them apart.
    void OnboardingTutorialViewed(Text screen);
    void OnboardingGetStartedViewed(Flow flow = Flow::First);
    void OnSignupPage(Text userID, Text gameID, Flow flow = Flow::First);
    void OnPhoneNumberSent(Text userID, Text phoneNumber, Flow flow = Flow::First);
    // Marks that a code was typed in. Whether it was right is reported by a separate event.
    void OnVerifyCodeEntered(Text userID, Text gameID, Flow flow = Flow::First);
    void OnVerifyCodeValid(Text userID, Flow flow = Flow::First);
    /// The typed code is not sent.
    void OnVerifyCodeNotValid(Text userID, Text verifyCode, Text error, Flow flow = Flow::First);
    void OnGettingTokenSuccess(Text userID, Flow flow = Flow::First);
    void OnGettingTokenFailure(Text userID, Text error, Flow flow = Flow::First);
    // Besides the event, writes the verdict, line type and carrier to a profile, so `userID` has
    // to be the id that profile is kept under.
    void OnPhoneNumberValid(Text userID, Text lineType, Text carrier, Flow flow = Flow::First);
    void OnPhoneNumberNotValid(Text userID, Text lineType, Text carrier, Flow flow = Flow::First);
    // For a check that ended in an error instead of a verdict. The error text goes into the
    // profile too.
    void OnPhoneNumberValidationError(Text userID, Text errorMessage, Flow flow = Flow::First);
    void OnReturningUserSuccess(Text userID, Flow flow = Flow::First);
    void OnSignupSuccess(Text userID, Text gameID, Text platform, Flow flow = Flow::First);
    void OnForceAvatarUploadPanelDisplayed(Text userID, Flow flow = Flow::First);
    void OnProfileCreated(Text userID, Text userName, Flow flow = Flow::First);

    // The second flow's events by name.

    void OnV2SkipVerifyConfirmationDisplayed(Text userID, Text gameID);
    void OnV2SkipForNowTapped(Text userID, Text gameID);
    // The forwards from here on add nothing but `Flow::V2`. A change to an event's properties
    // belongs in the method they call, where it reaches both flows.
    void V2OnboardingGetStartedViewed() { OnboardingGetStartedViewed(Flow::V2); }
    void OnV2SignupPage(Text userID, Text gameID) { OnSignupPage(userID, gameID, Flow::V2); }
    void OnV2PhoneNumberSent(Text userID, Text phoneNumber) { OnPhoneNumberSent(userID, phoneNumber, Flow::V2); }
    void OnV2VerifyCodeEntered(Text userID, Text gameID) { OnVerifyCodeEntered(userID, gameID, Flow::V2); }
    void OnV2VerifyCodeValid(Text userID) { OnVerifyCodeValid(userID, Flow::V2); }
    void OnV2VerifyCodeNotValid(Text userID, Text verifyCode, Text error) {
        OnVerifyCodeNotValid(userID, verifyCode, error, Flow::V2);
    }
    void OnV2GettingTokenSuccess(Text userID) { OnGettingTokenSuccess(userID, Flow::V2); }
    void OnV2GettingTokenFailure(Text userID, Text error) { OnGettingTokenFailure(userID, error, Flow::V2); }
    void OnV2PhoneNumberValid(Text userID, Text lineType, Text carrier) {
        OnPhoneNumberValid(userID, lineType, carrier, Flow::V2);
    }
    void OnV2PhoneNumberNotValid(Text userID, Text lineType, Text carrier) {
        OnPhoneNumberNotValid(userID, lineType, carrier, Flow::V2);
    }
    void OnV2PhoneNumberValidationError(Text userID, Text errorMessage) {
        OnPhoneNumberValidationError(userID, errorMessage, Flow::V2);
    }
    void OnV2ReturningUserSuccess(Text userID) { OnReturningUserSuccess(userID, Flow::V2); }
    void OnV2SignupSuccess(Text userID, Text gameID, Text platform) {
        OnSignupSuccess(userID, gameID, platform, Flow::V2);
    }
    void OnV2ForceAvatarUploadPanelDisplayed(Text userID) { OnForceAvatarUploadPanelDisplayed(userID, Flow::V2); }
    void OnV2ProfileCreated(Text userID, Text userName) { OnProfileCreated(userID, userName, Flow::V2); }

    // Friends, referrals and sharing.

    void OnFollowerLeaderboard(Text projectName, Text projectHref);
    void OnFollow(Text userID, Text userName, Text source);
    void OnUnfollow(Text userID, Text userName, Text source);
    void OnPlayerViewed(Text userID, Text userName, Text source);
    void OnTapOnUserAvatar(Text tappedUserHref);
    void OnFriendsScreenOpen(Text userID, Text platform, Text source);
    void OnFriendInvited(Text userID, Text platform, Text source);
    void OnConnectAddressBook(Text userID, Text platform);
    void OnFriendsScreenSearch(Text userID, Text platform);
    void OnFriendsScreenSearchDetailed(Text userID, Text platform, Text source);
    void OnReferralUsed(Text userID, Text gameID, Text platform, Text code);
    void OnReferralShared(Text userID, Text gameID, Text platform, Text code, Text inviteType);
    void OnGifShared(Text userID, Text gameID, Text platform);
    void OnMakeGif(Text userID, Text gameID, Text platform);

    // Runs and scores.

    void OnPracticeGame(Text userID, Text gameID, Text platform, Text screen, Text wexorType);
    void OnJust4FunGame(Text userID, Text gameID, Text platform);
    void OnTournamentGame(Text userID, Text gameID, Text platform, Text wexorType);
    void OnGameStopped(Text userID, Text gameID, Text platform);
    void OnLifeUsed(Text userID, Text gameID, Text platform, int count);
    void OnSecretGame(Text name);
    void OnScoreScreenDisplayed(float score, Text gameName, Text playType);
    void OnScoreSentSuccess(float score, Text gameName);
    void OnScoreSentFailure(float score, Text gameName, Text errorMessage);
    void OnSendPractiseScoreToOfficial(float scores, Text gameID);
    void OnSendPractiseScoreToOfficialFailure(float scores, Text gameID, Text errorMessage);
    void SendScoresError(Text error);
    void OnGetUserWinsFailure(Text userID, Text errorMessage);
    void OnGetUserDataFailure(Text userID, Text errorMessage);
    void OnUserTestAuthenticationFailure(Text userID, Text errorMessage);

    // Screens, reviews and advertising.

    void OnLeaderboardViewed(Text userID, Text gameID, Text platform);
    void OnLeaderboardThisMonthViewed(Text userID, Text gameID, Text platform);
    void OnLeaderboardClose(Text userID, Text gameID, Text platform);
    void OnSideMenuViewed(Text userID, Text platform);
    void OnExtraLifeScreenViewed(Text source, Text userID, Text platform);
    void OnEditProfileViewed(Text userID, Text platform);
    void OnPromoTileTappedViewed(Text userID, Text platform, Text projectName, Text projectHref, Text promoID);
    void OnProfileViewed(Text userID, Text platform);
    void OnSecretGamePopViewed(Text userID, Text platform);
    void OnPushNotificationsRequestViewed(Text userID, Text platform);
    void OnPushNotificationsRequestResponded(Text userID, Text platform);
    void OnOpenWinBanner(Text prize, Text gameName, Text wexorHref);
    /// `rating` is 1 (dislike) to 3 (like); any other is sent without a vote.
    void StarsReview(Text userID, Text gameID, Text platform, int rating);
    // The review prompt has an event for being shown and one for each answer, so prompts without
    // an answer show up as the difference.
    void OnReviewShowed(Text userID, Text platform);
    void OnReviewAgreed(Text userID, Text platform);
    void OnReviewDiscard(Text userID, Text platform);
    void OnAdShowAttempt(Text userID, Text mediator, Text platform);
    void OnAdShowSuccess(Text userID, Text mediator, Text platform);
    void OnAdShowFailed(Text userID, Text mediator, Text cause, Text platform);
    void OnAdLeavingApplication(Text userID, Text mediator, Text platform);

    // The economy. A currency is given by its lower-case name.

    void OnGameStartCurrencySpend(Text userID, Text platform, Text currencyType, int amount, Text source, Text gameId,
                                  int betTier);
    void OnGameEndScoreReceive(Text userID, Text platform, int amount, Text source, Text gameId);
    void OnGameEndRewardReceive(Text userID, Text platform, Text currencyType, int amount, Text source, Text gameId);
    void OnplayerLevelUpRewardReceive(Text userID, Text platform, Text currencyType, int amount, int level);
    void OnStageUnlock(Text userID, Text platform, Text currencyType, int amount, Text source);
    void OnCollectorRewardReceive(Text userID, Text platform, Text currencyType, int amount);
    void OnGatchaBoxRewardReceive(Text userID, Text platform, Text currencyType, int amount, Text boxReference);
    void OnGachaBoxRewardReceived(Text currency, int amount);
    void OnInitialCurrencyReceive(Text userID, Text platform, Text currencyType, int amount);
    void OnMissionRewardReceived(Text currency, int amount, int missionIndex);
    void OnQuestRewardReceived(Text currency, int amount, Text stageRef, Text questRef);
    void OnInnerStorePurchase(Text currencyType, Text transactionType, float amount, Text source, Text storeItem);

    // Missions, quests and prize sets.

    void OnMissionActivated(int missionIndex);
    void OnMissionComplete(int missionIndex);
    void OnQuestActivated(Text stageRef, Text questRef);
    void OnQuestCompleted(Text stageRef, Text questRef);
    void OnPrizeSetCompleted(Text prizeSetRef);

    // Attribution and the session.

    void OnAFAttributionReceivedWithError(Text error);
    void OnAFAppOpenAttribution(Text validateResult);
    void OnAFAppOpenAttributionFailure(Text error);
    // Shares its name with a hook of the base class, which this overload would hide; the
    // using-declaration among the protected members keeps the inherited one visible.
    void OnAppQuit(Text userID, Text gameID, Text platform);
    /// Reports an install whose user is not known yet, and stores it for `FillUserInfo`.
    void OnAppsFlyerFBInstall(const InstallAttribution& attribution);
    // Each pair is a stage and the time it took. Stage names should be unique in the list, as they
    // become property keys; times are sent in seconds.
    void ReportLoadingTimes(const std::vector<std::pair<std::string, TimeSpan>>& timings);

protected:
    using Component::OnAppQuit;
    void OnAppPause(bool paused) override;
    void DoDestroy() override;

private:
    using Properties = std::initializer_list<Json::Member>;
    // Who an event is about. It owns its strings, so it stays as it was if `UserData` changes user
    // later.
    struct Sender {
        std::string userID;
        std::string platform;
    };
    // One movement of currency. `amount` is Json so that whole and fractional amounts fit the same
    // field.
    struct Transaction {
        std::string currencyType;
        std::string transactionType;
        Json amount;
        std::string source;
    };

    // Reads the id and sign-in platform afresh on each call, so no stale user is kept here.
    static Sender SignedInUser();
    // Starts an object with "UserID" and "Platform", then sets the entries of `more` in order.
    static Json PropertiesOf(const Sender& sender, Properties more = {});
    // For events that need no wallet or state. It is static, as it uses nothing from the object.
    static void Send(Text name, Properties properties = {});
    // `Properties` merely points at its elements, so write the braces in the call itself and do
    // not keep the list for later.
    void SendWithState(Text name, Properties properties) const;
    /// `SendWithState`, with the signed-in user's id and platform in front.
    void SendAsUser(Text name, Properties properties) const;
    // Sets the sender, the transaction fields and then `more`, before the state is added. The
    // explicit sender lets a caller report the ids it was handed instead of the signed-in user's.
    void SendTransaction(Text name, const Sender& sender, const Transaction& transaction, Properties more = {}) const;
    // The shared last step for events with state. Call it directly when the properties are built
    // up piece by piece, as `StarsReview` does.
    void TrackWithState(Text name, Json properties) const;
    // Replaces whatever the profile holds under these keys and flushes at once, so pass values
    // that belong together in one call.
    static void SetProfile(Text userID, Properties properties);

    // Empty until a total has been sent, which keeps "nothing sent yet" apart from a total of 0.
    // It is not saved, so the first total after a restart is sent again.
    std::optional<int> lastTotalMoneyEarned;
};

}  // namespace zelto
