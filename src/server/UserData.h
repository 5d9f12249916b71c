#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/scene/Task.h"
#include "server/records/ApiDataUser.h"
#include "server/rest/HTTPAsyncResponse.h"

namespace zelto {

class Sprite;

/// The kinds of active bonus. Their names, as spelt, are part of preference keys.
enum class BonusType { last_referrred, empty_extra_lives };

/// The signed-in user, and the flags and counters kept on the device.
///
/// Signing in goes from a stored token (`IsLogin`) over the token check (`IsUserLoggedIn`) to the download of scores
/// and record, and ends in `onUserAuthenticationStatusChanged`. Nothing is retried. A failure keeps the token, unless
/// the server says that it is unknown.
class UserData : public Tracked {
public:
    static constexpr const char* kAnonymous = "anonymous";

    static UserData& I();
    static bool Inited();

    /// Reads the stored state and starts the token check.
    void Load();
    /// Sends the requests of the next `Load` ahead of it, for the stored token that it will check: the check, and the
    /// download once the id is known, from the stored id or from the check's answer. Each step of the sign-in then
    /// takes its answer rather than waiting a round for it. Nothing is stored, and no step runs before its time.
    Task<> SendLoadAhead();
    void Save();
    /// Signs out.
    void ResetUser();
    /// Signs out and deletes every preference of the app.
    void ClearAllData();

    const std::string& UserToken() const { return userToken; }
    /// Takes a new token and starts its check.
    void SetUserToken(std::string token);
    /// "/users/" and the id; empty until the token has been checked.
    const std::string& UserHref() const { return userHref; }
    const std::string& UserID() const { return userID; }
    void SetUserID(std::string id) { userID = std::move(id); }
    /// The same record for the life of the process, refilled by each download.
    ZeltoBuilder::ApiDataUser& CurrentUser() { return currentUser; }
    /// The "Platform" of analytics events.
    const std::string& PlatformSignIn() const { return platformSignIn; }

    bool IsLogin() const { return !userToken.empty(); }
    bool IsUserLoggedIn() const { return !userHref.empty(); }
    bool IsUserIDExist() const { return !userID.empty() && userID != kAnonymous; }

    void UserTestAuthentication();
    /// Downloads the user's scores, then the record.
    Task<> DownoadUserData();
    /// `DownoadUserData`, if the href is known.
    void ReloadUser();
    /// Sends the requests of a reload side by side ahead of it, so that each of its steps takes its answer rather than
    /// waiting a round for it. If the href is known.
    void SendReloadAhead() const;
    /// Sends the record's free-form user data, then reloads the user.
    void SaveUserData();
    /// Refreshes the record's extra lives and tells whether that worked, which it did, too, when a read that began
    /// later has brought them already; at once, when nobody is signed in.
    Task<> LoadExtraLives(std::function<void(bool)> onFinish = {});
    /// Refreshes `leaderboardMonthJson`, then calls back whatever the outcome.
    Task<> LoadLeaderboardMonthScores(std::function<void()> callback = {});

    /// The private-game code that replaces the lobby's content environment; kept lower-cased.
    const std::string& CustomEnvironment() const { return customEnvironment; }
    void SetCustomEnvironment(const std::string& code);
    void LoadCustomEnvironment();
    void SaveCustomEnvironment();
    void LoadUpdateCurrenciesTime();
    void SaveUpdateCurrenciesTime();

    /// The arcade mission on show; -1 until one is chosen.
    int CurrentMission() const { return currentMission; }
    void SetCurrentMission(int number);
    /// The count of unread messages; `Save` stores it.
    int NewMessages() const { return newMessages; }
    void SetNewMessages(int count);
    bool SoundsMute() const { return soundsMute; }
    /// Sets `SoundsMute` and its preference.
    void SetSoundsMute(bool value);

    // These read and write the preferences directly.

    /// Notes that the stored token's phone number has passed its check.
    void MarkPhoneVerified();
    /// Forgets the token, here and in the preferences, and announces that nobody is signed in.
    void DropToken();
    /// `DropToken`, if a stored token lacks the phone's mark.
    void DropUnverifiedToken();
    bool GetSoundsMute() const;
    bool GetGamesMute() const;
    void SetGamesMute(bool value);
    /// The last known count of extra lives, or -1.
    int LastEL() const;
    void SetLastEL(int count);
    std::string CurrenciesJson() const;
    void SetCurrenciesJson(const std::string& json);
    std::string MessageHistoryJson() const;
    void SetMessageHistoryJson(const std::string& json);
    int GetTotalPlayerGames() const;
    void SetTotalGamesPlayed(int value);
    void IncTotalGamesPlayed();
    /// The count of games at which the rate-the-app prompt comes next.
    int GetRateTargetGames() const;
    void SetRateTargetGames(int value);
    bool GetIsRated() const;
    void SetIsRated(int value);
    bool GetFiveGamesPlayedHintShowed() const;
    void SetFiveGamesPlayedHintShowed(bool value);
    bool WinNotifAlreadyShowed(const std::string& id) const;
    void SetNotifShowedStatus(const std::string& id);
    /// The user's official score in the game `url`.
    float GetUserScores(const std::string& url) const;
    bool HasUserScores(const std::string& url) const;
    void SaveUserScores(const std::string& url, float value);
    int GetUserRating(const std::string& url) const;
    void SetUserRating(const std::string& url, int rating);
    /// Whether `date` is that of the last bonus shown of this kind.
    bool BonusAlreadyShowed(BonusType type, const std::string& date) const;
    void SetBonusAlreadyShowed(BonusType type, const std::string& date);

    // Stored by `Save`.
    std::string lastUserName;
    bool firstLaunch = true;
    bool leaderboardHintShowed = false;
    bool userAllowedContactsReading = false;
    int practiceRunsPlayed = 0;
    int lastArcadeLevel = -1;
    DateTime updateCurrenciesTime;  ///< When the exchange rates were fetched.

    // In memory only.
    bool isNewUser = false;                 ///< The sign-in under way has made a new account.
    bool needShowBoomNotification = false;  ///< Extra lives were added; the lobby celebrates and clears this.
    std::string currentScoreId;             ///< The entry record of the official run under way.
    int currentBetTier = 0;                 ///< Chosen for the next stage run.
    /// The entry of the stage or tournament run under way, by the request id that paid for it, which its score names;
    /// empty for an entry that an earlier version kept without it.
    std::string currentEntryId;
    int currentRunBetTier = 0;  ///< The bet tier that the stage run under way was paid at.
    std::shared_ptr<Sprite> lastGameCover;
    std::string gameHistoryJson;       ///< The reply that lists the user's scores; the catalogue shares it.
    std::string leaderboardMonthJson;  ///< The reply that lists the month's best players; the catalogue shares it.

    /// True once the user's record is loaded; false without a token, after any failure, and on signing out.
    Event<bool> onUserAuthenticationStatusChanged;
    // Raised at every write, changed or not.
    Event<bool> onMuteAudioChanged;
    Event<int> onCurrentMissionChanged;
    Event<int> onNewMessagesCountChanged;
    /// Raised whenever the signed-in user's record has been read again, whole or for its extra lives, once the
    /// current user holds what it says.
    Event<> onRecordRead;
    /// How many reads of the record have begun, each counted when its request left; and which of them the current
    /// user's extra lives and referral mark come from, by that count. A read that takes the answer of a request sent
    /// ahead began when that left. So a read shows what happened before a moment only if `RecordReadHeld` is above the
    /// `RecordReadsBegun` of then. Replies come in any order: an answer is taken only from a read that began after the
    /// one held, so an older read that comes last never brings back what a newer one replaced.
    int RecordReadsBegun() const { return recordReadsBegun; }
    int RecordReadHeld() const { return recordReadHeld; }

private:
    Task<> CheckToken();
    /// The id and the token that the next `Load` reads; the token is empty when it lacks the phone's mark, since the
    /// loader drops such a token before it loads the user.
    std::pair<std::string, std::string> StoredSignIn() const;
    void OnUserTestAuthentication(const HTTPReply& reply);
    void OnDownoadUserData(const HTTPReply& reply, int read);
    /// Counts a read of the record that sends its request now, or takes the answer of one sent ahead.
    int BeginRecordRead();
    /// Counts a request for the record sent ahead of the read that will take its answer.
    void SendRecordReadAhead(const std::string& href) const;
    void TakeGameHistory(const HTTPAsyncResponse& response);
    void ChangeSoundsMute(bool value);

    ZeltoBuilder::ApiDataUser currentUser;
    std::string userToken;
    std::string userHref;
    std::string userID = kAnonymous;
    std::string platformSignIn;
    /// The user whose download `SendLoadAhead` has sent.
    std::string hrefLoadedAhead;
    std::string customEnvironment;
    bool soundsMute = false;
    int currentMission = -1;
    int newMessages = 0;
    mutable int recordReadsBegun = 0;
    int recordReadHeld = 0;
    /// The read that the rest of the record comes from; a read of the extra lives alone may be later.
    int wholeReadHeld = 0;
    /// The count of the oldest request for the record sent ahead that no read has taken yet.
    mutable std::optional<int> aheadRead;
};

}  // namespace zelto
