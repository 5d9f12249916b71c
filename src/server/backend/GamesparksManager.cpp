/*
 * Carries the game's requests to the backend and turns each reply into a GSDataResponse. The
 * public event methods pack their arguments as JSON and go through SendEvent, which numbers the
 * event, sends it, and on an expired sign-in may sign in and send it once more. Paid entries pass
 * through SendEntry, which also publishes the player state of the reply. Signing in ends in
 * AuthenticateUser, whether at a caller's request, for an event or after a lapsed poll, and the
 * last two share one running sign-in task. Pushed messages arrive apart from this, through the
 * subscriptions made in DoAwake.
 */
#include "server/backend/GamesparksManager.h"

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "server/ServerReports.h"
#include "server/UserData.h"
#include "server/backend/BackendClient.h"
#include "server/backend/ConfigVersions.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"

namespace zelto {
namespace {

BackendClient& Backend() {
    return Service<BackendClient>();
}

// Success means only that the reply has no errors; whether the backend answered at all is a
// separate flag. Script data is copied even beside errors, so a refusal can still bring a player
// state.
GSDataResponse HandleDataResponse(const BackendReply& reply) {
    GSDataResponse response{.success = !reply.errors, .answered = reply.answered, .isRepeat = reply.isRepeat};
    if (reply.scriptData) response.json = reply.scriptData->Dump();
    if (reply.errors) {
        response.errorsJson = reply.errors->Dump();
        Log::Error("[GamesparksManager]: response with errors: {}", response.errorsJson);
    }
    return response;
}

// Raises one report for each credit, under the type's name and not the backend's code; a code
// without a type is reported as "none".
void ReportInitialBalance(const Json& scriptData) {
    for (const Json& credit : scriptData["initialCredits"].Items()) {
        const std::string name = GamesparksCurrencyHelper::GetCurrencyNameFromCode(credit["currency"].AsString());
        Service<ServerReports>().initialCurrencyReceived.Raise(name, credit["amount"].AsInt());
    }
}

// Shared by the official and the practice score, so that both send the same three attributes.
Json TournamentScore(const std::string& tournamentRef, int score, int missionVersion) {
    return Json::Object({{"TOURNAMENT_REF", tournamentRef}, {"SCORE", score}, {"MISSION_VERSION_AB", missionVersion}});
}

/// A score names its run's entry in an attribute of its own, after those that every backend reads; without an entry
/// the attributes stay as they are.
Json NamingEntry(Json attributes, const std::string& entryRequestId) {
    if (!entryRequestId.empty()) attributes.Set("ENTRY_REQUEST_ID", entryRequestId);
    return attributes;
}

}  // namespace

void GamesparksManager::DoAwake() {
    Backend().onScriptMessage.Subscribe(this, &GamesparksManager::MessageReceiveCallback);
    Backend().onSignInLapsed.Subscribe(this, [this](const std::string& player) {
        // A lapse reported while the loop still runs starts no second one.
        if (!signingInAfterLapse.IsRunning()) signingInAfterLapse = SignInAfterLapse(player);
    });
}

// As an event that finds the sign-in expired does, but only for the player whose sign-in it was, and again at the pace
// of the polls until it passes: the messages wait for it.
Task<> GamesparksManager::SignInAfterLapse(std::string player) {
    // An empty id never counts as signed in, even if the stored id is empty too.
    const auto isStillSignedIn = [&] { return !player.empty() && UserData::I().UserID() == player; };
    if (!isStillSignedIn()) co_return;
    // The first try is made at once; the pause comes only after a failed one.
    while (!co_await SignInAgain()) {
        co_await RealSeconds(BackendClient::kPollSeconds);
        // Another sign-in may have passed meanwhile, or the player has signed out.
        if (!isStillSignedIn() || Backend().IsSignedIn()) co_return;
    }
}

void GamesparksManager::MessageReceiveCallback(const Json& message) {
    GamesparksConfigUpdater::I().AddMessageToHistory(message.Dump());
    UserData::I().SetNewMessages(UserData::I().NewMessages() + 1);
}

// The password is the user id: what the backend checks is the REST token.
Task<> GamesparksManager::AuthenticateUser(std::string userID, std::string userName, std::string avatarUrl,
                                           std::string token, Action successCallback, Action failCallback) {
    const BackendReply reply = co_await Backend().Authenticate(userID, userID, Json::Object({{"TOKEN", token}}));
    // The token's verdict comes first: without script data whose status is "ok" the sign-in fails,
    // and the errors are not looked at. With "ok", no errors means signed in, "UNRECOGNISED" leads
    // to a registration whose result decides, and other errors mean failure.
    bool isSignedIn =
        reply.scriptData && (*reply.scriptData)["API_AUTHENTICATION_RESPONSE"]["status"].AsString() == "ok";
    if (isSignedIn && reply.errors) {
        const bool isUnknown = (*reply.errors)["DETAILS"].AsString() == "UNRECOGNISED";
        isSignedIn = isUnknown && co_await RegisterUser(userID, userName, avatarUrl);
    }
    // Binds to the chosen action without copying it; an empty one is skipped.
    if (const Action& outcome = isSignedIn ? successCallback : failCallback) outcome();
}

Task<bool> GamesparksManager::SignInStoredUser() {
    UserData& user = UserData::I();
    if (!user.IsLogin()) co_return false;
    bool isSignedIn = false;
    // The success action writes to a local of this coroutine, which is still there because the
    // call is awaited. The failure action has nothing to do, as the result starts out false.
    co_await AuthenticateUser(
        user.UserID(), user.lastUserName, user.CurrentUser().imageUrl, user.UserToken(), [&] { isSignedIn = true; },
        [] {});
    co_return isSignedIn;
}

// Starts a sign-in only when none is running and otherwise hands out the one under way. If three
// events find the sign-in expired together, the first starts the task and the other two wait for
// the same result.
Task<bool> GamesparksManager::SignInAgain() {
    if (!signingInAgain.IsRunning()) signingInAgain = SignInStoredUser();
    return signingInAgain;
}

// The initial credits are reported from here alone, so a sign-in of a known user reports none.
// Errors end the registration before the report.
Task<bool> GamesparksManager::RegisterUser(std::string userID, std::string userName, std::string avatarUrl) {
    const Json scriptData =
        Json::Object({{"CONFIG_VERSION_AB", Service<ConfigVersions>().InitialBalance()}, {"AVATAR_URL", avatarUrl}});
    const BackendReply reply = co_await Backend().Register(userID, userID, userName, scriptData);
    if (reply.errors) co_return false;
    if (reply.scriptData) ReportInitialBalance(*reply.scriptData);
    co_return true;
}

void GamesparksManager::TryUpdateUserInfosFromResponse(const std::string& responseJson, int order) {
    const Json userInfos = Json::Parse(responseJson)["userInfos"];
    // Wraps the object under its own key again, so the updater receives only this part of the
    // reply. A reply without such an object leaves the player state alone.
    if (userInfos.IsObject())
        GamesparksConfigUpdater::I().TakePlayerState(Json::Object({{"userInfos", userInfos}}).Dump(), order);
}

// An event goes again only under its own player's session: should another player have signed in meanwhile, its
// outcome stays unknown, and the paid actions send it again once its player is back.
Task<GSDataResponse> GamesparksManager::SendEvent(std::string eventKey, Json attributes, std::string requestId) {
    // Taken before the first wait, since another player may have signed in by the time the reply
    // comes.
    const std::string player = UserData::I().UserID();
    // Counted on leaving, not on the reply, so that replies arriving out of turn can still be put
    // in order.
    int order = ++eventsSent;
    BackendReply reply = co_await Backend().LogEvent(eventKey, attributes, requestId);
    if (reply.isSignedOut) {
        Log::Info("[GamesparksManager]: the sign-in has expired; {} goes again once signed in", eventKey);
        const auto isStillSignedIn = [&] { return UserData::I().UserID() == player; };
        // The order of the checks matters. The player is compared before signing in, so that no
        // sign-in is made for somebody else, and again afterwards, because the wait may have
        // brought a change. The last check asks whose session the backend client really holds.
        if (isStillSignedIn() && co_await SignInAgain() && isStillSignedIn() && Backend().SignedInAs() == player) {
            // The second sending takes a new number, as its reply shows a later state. If this
            // event left as 1 and another as 2, it goes again as 3 and its state counts as newer
            // than that of 2.
            order = ++eventsSent;
            // Attributes and request id are unchanged, which marks this as the same action. It
            // happens once: a second expired reply is returned as it is.
            reply = co_await Backend().LogEvent(eventKey, attributes, requestId);
        } else {
            Log::Info("[GamesparksManager]: {} is not sent again, as its player is not signed in", eventKey);
        }
    }
    // When the event was not sent again, this is still the first reply.
    GSDataResponse response = HandleDataResponse(reply);
    response.order = order;
    co_return response;
}

Task<GSDataResponse> GamesparksManager::SendEntry(std::string eventKey, Json attributes, std::string requestId) {
    const GSDataResponse response = co_await SendEvent(eventKey, attributes, requestId);
    // Runs whether or not the event succeeded, and before the caller resumes, so the caller finds
    // the state already handed over.
    TryUpdateUserInfosFromResponse(response.json, response.order);
    co_return response;
}

Task<GSDataResponse> GamesparksManager::UpdatePlayerProfileInfos(std::string displayName, std::string avatarUrl) {
    return SendEvent("UPDATE_PLAYER_PROFILE_INFOS",
                     Json::Object({{"DISPLAY_NAME", displayName}, {"AVATAR_URL", avatarUrl}}));
}

Task<GSDataResponse> GamesparksManager::GetConfigsAndInfosM4(int bonusTimerTestingVersionAB,
                                                             int missionTestingVersionAB, int shopTestingVersionAB,
                                                             int perkVersionAB) {
    const Json attributes = Json::Object({
        {"BONUS_TIMER_VERSION_AB", bonusTimerTestingVersionAB},
        {"MISSION_VERSION_AB", missionTestingVersionAB},
        {"SHOP_VERSION_AB", shopTestingVersionAB},
        {"PERK_VERSION_AB", perkVersionAB},
    });
    return SendEvent("GET_CONFIGS_AND_INFOS_4", attributes);
}

Task<GSDataResponse> GamesparksManager::SendScoreM4(int missionTestingVersionAB, int perkTestingVersionAB,
                                                    std::string stageRef, int score, int nbrOfCommon, int nbrOfRare,
                                                    int nbrOfEpic, int nbrOfLegendary, std::string entryRequestId,
                                                    std::string requestId) {
    const Json collectables = Json::Object({
        {"NbrOfCommon", nbrOfCommon},
        {"NbrOfRare", nbrOfRare},
        {"NbrOfEpic", nbrOfEpic},
        {"NbrOfLegendary", nbrOfLegendary},
    });
    const Json attributes = Json::Object({
        {"SCORE", score},
        {"STAGE_REF", stageRef},
        {"MISSION_VERSION_AB", missionTestingVersionAB},
        {"COLLECTABLES", collectables},
        {"PERK_VERSION_AB", perkTestingVersionAB},
    });
    // Two ids travel here: the entry's goes among the attributes, while the request id identifies
    // this sending of the score.
    return SendEvent("SEND_SCORE_4", NamingEntry(attributes, entryRequestId), requestId);
}

Task<GSDataResponse> GamesparksManager::PlayArcadeGameM4(int missionTestingVersionAB, std::string stageRef, int betTier,
                                                         std::string requestId) {
    return SendEntry(
        "PLAY_ARCADE_GAME_4",
        Json::Object({{"STAGE_REF", stageRef}, {"MISSION_VERSION_AB", missionTestingVersionAB}, {"BET_TIER", betTier}}),
        requestId);
}

Task<GSDataResponse> GamesparksManager::GetLeaderboard(std::string stageRef) {
    return SendEvent("GET_LEADERBOARD_4", Json::Object({{"STAGE_REF", stageRef}}));
}

Task<GSDataResponse> GamesparksManager::GetTournamentLeaderboard(std::string tournamentRef) {
    return SendEvent("GET_TOURNAMENT_LEADERBOARD", Json::Object({{"TOURNAMENT_REF", tournamentRef}}));
}

Task<GSDataResponse> GamesparksManager::ClaimTimeBonusM5(int testingVersionAB, int missionTestingVersionAB,
                                                         std::string requestId) {
    // Goes through SendEvent and not SendEntry, so the player state in the reply is not published
    // here.
    return SendEvent(
        "CLAIM_TIME_BONUS_5",
        Json::Object({{"CONFIG_VERSION_AB", testingVersionAB}, {"MISSION_VERSION_AB", missionTestingVersionAB}}),
        requestId);
}

Task<GSDataResponse> GamesparksManager::PurchaseInternalM4(std::string itemRef, int missionTestingVersionAB,
                                                           int currencyExchangeVersionAB, std::string requestId) {
    const Json attributes = Json::Object({
        {"MISSION_VERSION_AB", missionTestingVersionAB},
        {"CONFIG_VERSION_AB", currencyExchangeVersionAB},
        {"ITEM_REF", itemRef},
    });
    const GSDataResponse response = co_await SendEvent("PURCHASE_INTERNAL_4", attributes, requestId);
    // Listeners run before the awaiting caller goes on; a reply with errors raises nothing.
    if (response.success) onPurchaseSuccess.Raise(response);
    co_return response;
}

Task<GSDataResponse> GamesparksManager::GetMessagesHistory() {
    return SendEvent("GET_MESSAGES_HISTORY", Json());
}

Task<GSDataResponse> GamesparksManager::GetTournamentsAndBanners() {
    return SendEvent("GET_TOURNAMENTS_AND_BANNERS", Json());
}

Task<GSDataResponse> GamesparksManager::PlayTournament(std::string tournamentRef, int missionTestingVersionAB,
                                                       std::string requestId) {
    return SendEntry("PLAY_TOURNAMENT",
                     Json::Object({{"TOURNAMENT_REF", tournamentRef}, {"MISSION_VERSION_AB", missionTestingVersionAB}}),
                     requestId);
}

Task<GSDataResponse> GamesparksManager::SendTournamentScore(std::string tournamentRef, int score,
                                                            int missionTestingVersionAB, std::string entryRequestId,
                                                            std::string requestId) {
    return SendEvent("SEND_TOURNAMENT_SCORE",
                     NamingEntry(TournamentScore(tournamentRef, score, missionTestingVersionAB), entryRequestId),
                     requestId);
}

Task<GSDataResponse> GamesparksManager::SendPracticeScore(std::string tournamentRef, int score,
                                                          int missionTestingVersionAB, std::string requestId) {
    // A practice score names no entry, unlike the official one.
    return SendEvent("SEND_PRACTICE_SCORE", TournamentScore(tournamentRef, score, missionTestingVersionAB), requestId);
}

Task<GSDataResponse> GamesparksManager::SendTestMessageToSelf(std::string bodyText) {
    return SendEvent("MSG_TEST", Json::Object({{"MSG_TEXT", bodyText}}));
}

}  // namespace zelto
