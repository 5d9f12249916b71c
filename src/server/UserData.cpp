/*
 * Takes a sign-in from a token to a loaded user: the token check gives the user's address, the
 * scores and the record are then downloaded side by side, and the outcome goes out as an event.
 * The coroutines that act for a user copy the token before they wait and compare it afterwards, so
 * changing or clearing `userToken` cancels what is under way. Reads of the record are numbered as
 * their requests leave, and those numbers decide which answer may replace what is held. Signing
 * out and the small setters that announce a change are here too; the preferences behind them are
 * read and written in UserDataPreferences.cpp.
 */
#include "server/UserData.h"

#include <algorithm>

#include "platform/core/Preferences.h"
#include "platform/core/Services.h"
#include "platform/core/Strings.h"
#include "server/ServerReports.h"
#include "server/backend/BackendClient.h"
#include "server/rest/ApiRequest.h"

namespace zelto {
namespace {

namespace ApiRequest = ZeltoBuilder::ApiRequest;

constexpr int kMonthBoardSize = 99;

ServerReports& Reports() {
    return Service<ServerReports>();
}

/// The id in "/users/ID"; empty when there is none.
std::string IdInHref(const std::string& href) {
    // "/users/42" splits into "", "users" and "42", so the id is the third piece; "/users" has
    // only two and gives the empty id.
    const std::vector<std::string> items = Strings::Split(href, '/');
    return items.size() > 2 ? items[2] : "";
}

/// A success whose body is no user, such as a proxy's page, must not empty the record.
bool IsUserRecord(const HTTPReply& reply) {
    if (!Succeeded(reply)) return false;
    const Json body = reply->DataAsJson();
    // One text field of the three is enough, so a record without a handle still passes.
    return body["_id"].IsText() || body["url"].IsText() || body["handle"].IsText();
}

}  // namespace

UserData& UserData::I() {
    return Service<UserData>();
}

bool UserData::Inited() {
    return FindService<UserData>() != nullptr;
}

void UserData::SetUserToken(std::string token) {
    userToken = std::move(token);
    UserTestAuthentication();
}

// Without a token the answer is known, so listeners hear it at once and no request is sent.
void UserData::UserTestAuthentication() {
    if (IsLogin()) {
        CheckToken();
    } else {
        onUserAuthenticationStatusChanged.Raise(false);
    }
}

Task<> UserData::SendLoadAhead() {
    const auto [id, token] = StoredSignIn();
    if (token.empty()) co_return;
    const Task<HTTPReply> checked = ApiRequest::UserTestAuthentication(token).SendAheadAsync();
    // With a stored id the downloads below need not wait for the check. Without one, the check's
    // own answer has to name the user first.
    hrefLoadedAhead = id.empty() || id == kAnonymous ? "" : "/users/" + id;
    if (hrefLoadedAhead.empty()) {
        const HTTPReply reply = co_await checked;
        const std::string href = Succeeded(reply) ? reply->DataAsJson()["user_href"].AsString() : "";
        if (IdInHref(href).empty()) co_return;
        hrefLoadedAhead = href;
    }
    // The stored token goes along explicitly, since `userToken` takes it only in `Load`.
    ApiRequest::GetUserWinsWithToken(hrefLoadedAhead, token).SendAhead();
    ApiRequest::WexorUserWithToken(hrefLoadedAhead, token).SendAhead();
}

// Each step of a sign-in drops its reply if the token has changed meanwhile: it is about another user.
Task<> UserData::CheckToken() {
    const std::string token = userToken;
    const Task<HTTPReply> checked = ApiRequest::UserTestAuthentication(token).SendAsync();
    // The download that follows a success goes beside the check, to the address that the stored id foretells, unless
    // it went ahead already.
    const bool isSentAhead = std::exchange(hrefLoadedAhead, "") == "/users/" + userID;
    // With the stored id "42" the downloads go to "/users/42" beside the check, unless
    // `hrefLoadedAhead` held just that address. The exchange above empties the mark, so it spares
    // one check its downloads and no later one.
    if (IsUserIDExist() && userHref.empty() && !isSentAhead) {
        ApiRequest::GetUserWins("/users/" + userID).SendAhead();
        SendRecordReadAhead("/users/" + userID);
    }
    const HTTPReply reply = co_await checked;
    if (token == userToken) OnUserTestAuthentication(reply);
}

// A missing reply becomes an empty body, so the lookups below find nothing and it ends as a
// failure. Success needs an address with an id in it, as everything after this is asked for by
// that address.
void UserData::OnUserTestAuthentication(const HTTPReply& reply) {
    const Json body = reply ? reply->DataAsJson() : Json();
    const std::string href = body["user_href"].AsString();
    if (Succeeded(reply) && body["user_href"].IsText() && !IdInHref(href).empty()) {
        userHref = href;
        userID = IdInHref(href);
        DownoadUserData();
        return;
    }
    // Reported before the branches below, because signing out sets `userID` back to `kAnonymous`
    // and the report would lose the user it is about.
    Reports().tokenCheckFailed.Raise(userID, ErrorText(reply));
    if (!Succeeded(reply) && body["error"].AsString() == "unknown access token") {
        ClearAllData();
    } else if (IsRefused(reply)) {
        return ResetUser();  // Checking it again at every start would not change the answer.
    }
    onUserAuthenticationStatusChanged.Raise(false);
}

Task<> UserData::DownoadUserData() {
    const std::string token = userToken;
    // Side by side, and taken in this order.
    const Task<HTTPReply> asked = ApiRequest::GetUserWinsAsync(userHref);
    // Numbered just before its request leaves, not when the answer comes: the number stands for
    // how old the answer's knowledge is.
    const int read = BeginRecordRead();
    const Task<HTTPReply> recordAsked = ApiRequest::WexorUser(userHref).SendAsync();
    const HTTPReply scores = co_await asked;
    if (token != userToken) co_return;
    // Without the list of scores the sign-in fails, even if the record arrives: its answer is then
    // not used.
    if (!IsCollection(scores)) {
        Reports().winsDownloadFailed.Raise(userID, ErrorText(scores));
        onUserAuthenticationStatusChanged.Raise(false);
        co_return;
    }
    // Done before the record is awaited, so the scores are stored by the time a successful sign-in
    // is announced.
    TakeGameHistory(*scores);

    const HTTPReply record = co_await recordAsked;
    if (token == userToken) OnDownoadUserData(record, read);
}

void UserData::TakeGameHistory(const HTTPAsyncResponse& response) {
    gameHistoryJson = response.DataAsText();
    for (const Json& score : response.DataAsJson()["objects"].Items()) {
        // Practice results stay out, as the stored score is the official one. If a game is listed
        // twice, the later entry overwrites the earlier.
        if (score["is_from_practice"].AsBool()) continue;
        SaveUserScores(score["wexor"]["href"].AsString(), score["value"].AsFloat());
    }
}

void UserData::OnDownoadUserData(const HTTPReply& reply, int read) {
    // A read that began before the record held was loaded says nothing of the user now, whatever its answer: the later
    // one has told of the user already.
    if (read <= wholeReadHeld) return;
    if (!IsUserRecord(reply)) {
        Reports().userDownloadFailed.Raise(userID, ErrorText(reply));
        onUserAuthenticationStatusChanged.Raise(false);
        return;
    }
    Json record = reply->DataAsJson();
    // A read of the extra lives that began after this one holds newer lives and a newer referral mark.
    if (read <= recordReadHeld) {
        // Say this is read 5, and a read of the lives, number 6, answered first. `Init` would
        // bring back the lives of read 5, so those held are written into the record beforehand.
        // `wholeReadHeld` then becomes 5 while `recordReadHeld` stays 6.
        record.Set("extra_lives", currentUser.extraLives);
        record.Set("referral_used", currentUser.referralUsed);
    }
    currentUser.Init(record.Dump());
    wholeReadHeld = read;
    recordReadHeld = std::max(recordReadHeld, read);
    lastUserName = currentUser.handle;
    // -1 means that no count was ever stored; a known count is left alone here.
    if (LastEL() == -1) SetLastEL(currentUser.extraLives);
    // Not awaited: the events below may go out before the month's board has arrived.
    LoadLeaderboardMonthScores();
    Save();
    onUserAuthenticationStatusChanged.Raise(true);
    onRecordRead.Raise();
}

void UserData::ReloadUser() {
    if (IsUserLoggedIn()) DownoadUserData();
}

void UserData::SendReloadAhead() const {
    if (!IsUserLoggedIn()) return;
    ApiRequest::GetUserWins(userHref).SendAhead();
    SendRecordReadAhead(userHref);
}

int UserData::BeginRecordRead() {
    // A read that takes an answer sent for earlier also takes its earlier number. A fresh number
    // would make old data pass for newer than it is.
    if (const std::optional<int> ahead = std::exchange(aheadRead, std::nullopt)) return *ahead;
    return ++recordReadsBegun;
}

void UserData::SendRecordReadAhead(const std::string& href) const {
    ++recordReadsBegun;
    // If requests 4 and 5 both go ahead, 4 is kept: the lower number never claims that the answer
    // is newer than it is.
    if (!aheadRead) aheadRead = recordReadsBegun;
    ApiRequest::WexorUser(href).SendAhead();
}

// The reply counts only for its success; the record itself is refreshed by the reload. After a
// failure nothing is reloaded or announced.
void UserData::SaveUserData() {
    const auto reloadIfSaved = [this](const HTTPReply& reply) {
        if (Succeeded(reply)) ReloadUser();
    };
    ApiRequest::ChangeUserData(currentUser.userData).OnReply(this, reloadIfSaved).Send();
}

// `onFinish` is taken by value because it is called after the wait, when a caller's own object may
// be gone.
Task<> UserData::LoadExtraLives(std::function<void(bool)> onFinish) {
    std::optional<int> lives;
    bool isOlder = false;
    // Both are tested, since `DropToken` empties the token but leaves the href.
    if (IsLogin() && IsUserLoggedIn()) {
        const std::string token = userToken;
        const int read = BeginRecordRead();
        const HTTPReply reply = co_await ApiRequest::WexorUser(userHref).SendAsync();
        // Lives held from a read that began after this one are newer than its answer, good or bad, and stay.
        isOlder = token == userToken && read <= recordReadHeld;
        if (token == userToken && !isOlder && IsUserRecord(reply)) {
            const Json record = reply->DataAsJson();
            lives = record["extra_lives"].AsInt();
            currentUser.referralUsed = record["referral_used"].AsBool();
            // `wholeReadHeld` stays as it is, so a full download that began earlier may still fill
            // in the rest of the record.
            recordReadHeld = read;
        }
    }
    if (lives) {
        currentUser.SetLives(*lives);
        onRecordRead.Raise();
    }
    if (onFinish) onFinish(lives.has_value() || isOlder);
}

Task<> UserData::LoadLeaderboardMonthScores(std::function<void()> callback) {
    const HTTPReply reply = co_await ApiRequest::GetLeaderboardMonthScores(kMonthBoardSize).SendAsync();
    // A failed reply leaves the board that was loaded before.
    if (IsCollection(reply)) leaderboardMonthJson = reply->DataAsText();
    if (callback) callback();
}

// Emptying the token also makes replies still awaited for this user count as outdated. The fields
// are cleared before the event, so listeners already see nobody signed in. `lastUserName` and the
// hint flags survive, unlike in `ClearAllData`.
void UserData::ResetUser() {
    currentUser.Clear();
    userToken.clear();
    userHref.clear();
    userID = kAnonymous;
    Service<BackendClient>().SignOut();
    Service<Preferences>().SetInt("Warned_upload", 0);
    Service<Preferences>().Flush();
    onUserAuthenticationStatusChanged.Raise(false);
    Save();
}

void UserData::ClearAllData() {
    ResetUser();
    // These fields go back to their defaults in memory as well; otherwise the next `Save` would
    // write the old values into the emptied preferences.
    firstLaunch = true;
    leaderboardHintShowed = false;
    lastUserName.clear();
    platformSignIn.clear();
    ChangeSoundsMute(false);
    // Has to come after `ResetUser`, which writes preferences through `Save`.
    Service<Preferences>().DeleteAll();
}

// Lower-cases here, so a code read from the preferences passes through the same rule. Storing it
// is left to `SaveCustomEnvironment` or `Save`.
void UserData::SetCustomEnvironment(const std::string& code) {
    customEnvironment = Strings::ToLower(code);
}

// The mission is not among the values that `Save` stores, so it lasts only as long as the process.
void UserData::SetCurrentMission(int number) {
    currentMission = number;
    onCurrentMissionChanged.Raise(number);
}

void UserData::SetNewMessages(int count) {
    newMessages = count;
    onNewMessagesCountChanged.Raise(count);
}

// Changes memory and tells listeners, but leaves the preference to the caller: `Load` has just
// read it, and `ClearAllData` is about to delete it.
void UserData::ChangeSoundsMute(bool value) {
    soundsMute = value;
    onMuteAudioChanged.Raise(value);
}

}  // namespace zelto
