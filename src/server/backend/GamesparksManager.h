#pragma once

#include <functional>
#include <string>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/scene/Task.h"
#include "server/backend/GSDataResponse.h"

namespace zelto {

/// The gateway to the backend: sign-in, cloud events and pushed messages.
///
/// Every cloud event completes, with errors when the backend cannot be reached; errors are logged, never retried.
/// After an entry that did not succeed, the player state is fetched again before the event completes; the other paid
/// events leave that to `PaidActions`, which does not keep the player waiting for it.
/// An event that spends or grants takes the request id of the player's action (`NewRequestId`): its retries pass the
/// same id, so that the backend carries it out once. An event that finds the sign-in expired signs the stored user in
/// again and goes once more, with the same id, only while that is still the player who sent it; when that cannot be
/// done its outcome is not known. A poll for messages that finds the sign-in expired signs the same player in again.
/// What an event does with its reply is done even when its caller is gone by then.
class GamesparksManager final : public GlobalSingletonBehaviour<GamesparksManager> {
public:
    using Action = std::function<void()>;

    /// Signs in, registering a user whom the backend does not know. Exactly one of the actions is called; wrap them in
    /// `WhileAlive` if they refer to something that may be gone by then.
    Task<> AuthenticateUser(std::string userID, std::string userName, std::string avatarUrl, std::string token,
                            Action successCallback, Action failCallback);
    /// Signs the stored user in with the stored token, as the start does, and completes with whether that passed.
    Task<bool> SignInStoredUser();

    Task<GSDataResponse> UpdatePlayerProfileInfos(std::string displayName, std::string avatarUrl);
    Task<GSDataResponse> GetConfigsAndInfosM4(int bonusTimerTestingVersionAB, int missionTestingVersionAB,
                                              int shopTestingVersionAB, int perkVersionAB);
    /// `entryRequestId` names the run's entry by the request id that paid for it; when empty, the backend takes its
    /// oldest open entry of the stage.
    Task<GSDataResponse> SendScoreM4(int missionTestingVersionAB, int perkTestingVersionAB, std::string stageRef,
                                     int score, int nbrOfCommon, int nbrOfRare, int nbrOfEpic, int nbrOfLegendary,
                                     std::string entryRequestId, std::string requestId);
    /// Pays for an arcade run and publishes the player state of the reply, also of a refusal.
    Task<GSDataResponse> PlayArcadeGameM4(int missionTestingVersionAB, std::string stageRef, int betTier,
                                          std::string requestId);
    Task<GSDataResponse> GetLeaderboard(std::string stageRef);
    Task<GSDataResponse> GetTournamentLeaderboard(std::string tournamentRef);
    Task<GSDataResponse> ClaimTimeBonusM5(int testingVersionAB, int missionTestingVersionAB, std::string requestId);
    /// Buys a shop item with in-game currency; on success raises `onPurchaseSuccess` before it completes.
    /// `ShopPurchase::Purchase` carries it. Both A/B values are the caller's, so that every try of one purchase sends
    /// the same request: the backend refuses an id that comes again with other attributes.
    Task<GSDataResponse> PurchaseInternalM4(std::string itemRef, int missionTestingVersionAB,
                                            int currencyExchangeVersionAB, std::string requestId);
    Task<GSDataResponse> GetMessagesHistory();
    Task<GSDataResponse> GetTournamentsAndBanners();
    /// Pays for an official tournament run and publishes the player state of the reply.
    Task<GSDataResponse> PlayTournament(std::string tournamentRef, int missionTestingVersionAB, std::string requestId);
    /// `entryRequestId` as for `SendScoreM4`.
    Task<GSDataResponse> SendTournamentScore(std::string tournamentRef, int score, int missionTestingVersionAB,
                                             std::string entryRequestId, std::string requestId);
    Task<GSDataResponse> SendPracticeScore(std::string tournamentRef, int score, int missionTestingVersionAB,
                                           std::string requestId);
    Task<GSDataResponse> SendTestMessageToSelf(std::string bodyText);

    /// Publishes the "userInfos" of a reply to the event `order`, if it has any, as the player state, unless the state
    /// of a later event is held (`GamesparksConfigUpdater::TakePlayerState`).
    void TryUpdateUserInfosFromResponse(const std::string& responseJson, int order);
    /// How many events this run has sent, each counted as it leaves.
    int EventsSent() const { return eventsSent; }

    /// Developer switch: the profile tab offers the backend test panel.
    bool testMode = false;
    /// Carries the reply, whose script data holds the player state.
    Event<const GSDataResponse&> onPurchaseSuccess;

protected:
    void DoAwake() override;

private:
    Task<bool> RegisterUser(std::string userID, std::string userName, std::string avatarUrl);
    Task<GSDataResponse> SendEvent(std::string eventKey, Json attributes, std::string requestId = {});
    /// One sign-in for all the events that found the sign-in expired meanwhile.
    Task<bool> SignInAgain();
    /// `SendEvent`, then publishes the player state of the reply, a refusal's too. The state after a reply that
    /// never came is read by `PaidActions`, in the background, so that the player waits for one time-out only.
    Task<GSDataResponse> SendEntry(std::string eventKey, Json attributes, std::string requestId);
    void MessageReceiveCallback(const Json& message);
    /// For the polls for messages, which stop while the backend does not take the session's sign-in.
    Task<> SignInAfterLapse(std::string player);

    Task<bool> signingInAgain;
    Task<> signingInAfterLapse;
    int eventsSent = 0;
};

}  // namespace zelto
