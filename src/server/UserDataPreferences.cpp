/*
 * Keeps the user's state in the device's preferences, in two ways. One group lives in fields,
 * which `Load` fills at the start and `Save` writes back together; the other is read and written
 * straight through its accessors and has no field. `Load` also starts the token check, so it
 * begins the sign-in that UserData.cpp carries on. `Save` writes every field of its group, so
 * calling it before `Load` would replace the stored values, the token included, with defaults.
 */
#include "platform/core/Preferences.h"
#include "platform/core/Services.h"
#include "server/ServerReports.h"
#include "server/UserData.h"

namespace zelto {
namespace {

// The key strings are what devices already hold: after a change of spelling, the value under the
// old key would no longer be found.
constexpr const char* kUserId = "userID";
constexpr const char* kUserToken = "userToken";
// Not written by `Save`: `MarkPhoneVerified` sets it.
constexpr const char* kIsPhoneVerified = "isPayfoneVerified";
constexpr const char* kLastUserName = "lastUserName";
/// Holds 1 once the first launch is over.
constexpr const char* kFirstLaunch = "firstLaunch";
constexpr const char* kLeaderboardHintShowed = "leaderboardHintShowed";
constexpr const char* kPlatformSignIn = "platformSignIn";
constexpr const char* kSoundsMute = "soundsMute";
constexpr const char* kCustomEnvironment = "customEnvironment";
constexpr const char* kUpdateCurrenciesTime = "updateCurrenciesTime";
constexpr const char* kPracticeRunsPlayed = "practiceRunsPlayed";
constexpr const char* kContactsAllowed = "userAllowedContactsReading";
constexpr const char* kLastArcadeLevel = "lastArcadeLevel";
constexpr const char* kNewMessages = "newMessages";
constexpr const char* kLastExtraLives = "lastEL";
constexpr const char* kCurrencies = "currenciesJson";
constexpr const char* kMessageHistory = "messageHistoryJson";
constexpr const char* kGamesMute = "gamesMute";
constexpr const char* kGamesPlayed = "gamesPlayed";
constexpr const char* kRateTargetGames = "needGames";
constexpr const char* kIsRated = "isRated";
constexpr const char* kFiveGamesHint = "five_games_played_hint_showed";

std::string WinKey(const std::string& id) {
    return "win_" + id;
}

// `TakeGameHistory` stores under the game's href as the server spells it, so a lookup has to use
// the very same text.
std::string ScoreKey(const std::string& url) {
    return "user_scores_" + url;
}

std::string RatingKey(const std::string& url) {
    return "user_rating_" + url;
}

// Every kind but the first gets the second key, so a kind added to the enum would share that key
// until it has a branch here.
const char* BonusKey(BonusType type) {
    return type == BonusType::last_referrred ? "bonus_last_referrred" : "bonus_empty_extra_lives";
}

Preferences& Stored() {
    return Service<Preferences>();
}

// Exactly 1 counts as set; a missing key or another number does not.
bool IsSet(const char* key) {
    return Stored().GetInt(key) == 1;
}

}  // namespace

void UserData::Load() {
    isNewUser = false;
    userID = Stored().GetString(kUserId, kAnonymous);
    userToken = Stored().GetString(kUserToken);
    // Needs the id and the token read above: the check sends the token, and the id foretells where
    // the downloads go.
    UserTestAuthentication();

    lastUserName = Stored().GetString(kLastUserName);
    // Stored the other way round, so that a missing key means a first launch: a new device reads 0
    // and gets true, and once the flag is false `Save` writes 1.
    firstLaunch = Stored().GetInt(kFirstLaunch) == 0;
    leaderboardHintShowed = IsSet(kLeaderboardHintShowed);
    platformSignIn = Stored().GetString(kPlatformSignIn);
    // `SetSoundsMute` would write back the value just read; this only sets the field and tells
    // listeners.
    ChangeSoundsMute(GetSoundsMute());
    LoadCustomEnvironment();
    practiceRunsPlayed = Stored().GetInt(kPracticeRunsPlayed);
    userAllowedContactsReading = IsSet(kContactsAllowed);
    lastArcadeLevel = Stored().GetInt(kLastArcadeLevel, -1);
    SetNewMessages(Stored().GetInt(kNewMessages));
    LoadUpdateCurrenciesTime();
    // Depends on the stored id alone, so it is raised without a token, too, and does not wait for
    // the check.
    if (IsUserIDExist()) Service<ServerReports>().userLoaded.Raise(userID);
}

// Reads the preferences rather than the fields, which `Load` has yet to fill, and with the same
// default id, so that it foretells what `Load` will find.
std::pair<std::string, std::string> UserData::StoredSignIn() const {
    const std::string token = IsSet(kIsPhoneVerified) ? Stored().GetString(kUserToken) : "";
    return {Stored().GetString(kUserId, kAnonymous), token};
}

// Flags go in as 1 or 0, the form that `IsSet` reads back. The single flush at the end covers all
// the writes.
void UserData::Save() {
    Stored().SetString(kUserId, userID);
    Stored().SetString(kUserToken, userToken);
    Stored().SetString(kLastUserName, lastUserName);
    Stored().SetInt(kFirstLaunch, !firstLaunch);
    Stored().SetInt(kLeaderboardHintShowed, leaderboardHintShowed);
    Stored().SetString(kPlatformSignIn, platformSignIn);
    Stored().SetInt(kSoundsMute, soundsMute);
    Stored().SetString(kCustomEnvironment, customEnvironment);
    Stored().SetString(kUpdateCurrenciesTime, updateCurrenciesTime.ToString());
    Stored().SetInt(kPracticeRunsPlayed, practiceRunsPlayed);
    Stored().SetInt(kContactsAllowed, userAllowedContactsReading);
    Stored().SetInt(kLastArcadeLevel, lastArcadeLevel);
    Stored().SetInt(kNewMessages, newMessages);
    Stored().Flush();
}

// Goes through the setter, so a code stored in capitals is lower-cased as well.
void UserData::LoadCustomEnvironment() {
    SetCustomEnvironment(Stored().GetString(kCustomEnvironment));
}

void UserData::SaveCustomEnvironment() {
    Stored().SetString(kCustomEnvironment, customEnvironment);
    Stored().Flush();
}

void UserData::LoadUpdateCurrenciesTime() {
    // A missing or unreadable time becomes the earliest one, so the rates look as old as can be
    // rather than fresh.
    updateCurrenciesTime = DateTime::Parse(Stored().GetString(kUpdateCurrenciesTime)).value_or(DateTime::Min());
}

void UserData::SaveUpdateCurrenciesTime() {
    Stored().SetString(kUpdateCurrenciesTime, updateCurrenciesTime.ToString());
    Stored().Flush();
}

void UserData::MarkPhoneVerified() {
    Stored().SetInt(kIsPhoneVerified, 1);
}

void UserData::DropToken() {
    // Raises the signed-out event at once, through `UserTestAuthentication`, and makes replies for
    // the old token outdated. The id and the href stay, unlike in `ResetUser`.
    SetUserToken("");
    Stored().DeleteKey(kUserToken);
}

void UserData::DropUnverifiedToken() {
    // The second test keeps a device that has no stored token from announcing a sign-out.
    if (!IsSet(kIsPhoneVerified) && !Stored().GetString(kUserToken).empty()) DropToken();
}

// Reads the preference, whereas `SoundsMute` gives the value in memory.
bool UserData::GetSoundsMute() const {
    return IsSet(kSoundsMute);
}

void UserData::SetSoundsMute(bool value) {
    ChangeSoundsMute(value);
    Stored().SetInt(kSoundsMute, value);
}

bool UserData::GetGamesMute() const {
    return IsSet(kGamesMute);
}

void UserData::SetGamesMute(bool value) {
    Stored().SetInt(kGamesMute, value);
}

// -1 keeps "never stored" apart from a true count of 0; the download of the user's record fills in
// the first count on seeing it.
int UserData::LastEL() const {
    return Stored().GetInt(kLastExtraLives, -1);
}

void UserData::SetLastEL(int count) {
    Stored().SetInt(kLastExtraLives, count);
}

std::string UserData::CurrenciesJson() const {
    return Stored().GetString(kCurrencies);
}

void UserData::SetCurrenciesJson(const std::string& json) {
    Stored().SetString(kCurrencies, json);
}

std::string UserData::MessageHistoryJson() const {
    return Stored().GetString(kMessageHistory);
}

void UserData::SetMessageHistoryJson(const std::string& json) {
    Stored().SetString(kMessageHistory, json);
    // Flushed here, as the history has no field that `Save` would write later.
    Stored().Flush();
}

int UserData::GetTotalPlayerGames() const {
    return Stored().GetInt(kGamesPlayed);
}

void UserData::SetTotalGamesPlayed(int value) {
    Stored().SetInt(kGamesPlayed, value);
}

// Starts from 0 when nothing is stored, so the first game makes the count 1.
void UserData::IncTotalGamesPlayed() {
    SetTotalGamesPlayed(GetTotalPlayerGames() + 1);
}

int UserData::GetRateTargetGames() const {
    return Stored().GetInt(kRateTargetGames);
}

void UserData::SetRateTargetGames(int value) {
    Stored().SetInt(kRateTargetGames, value);
}

bool UserData::GetIsRated() const {
    // Any number above 0 counts as rated, not just 1, since the setter takes an int.
    return Stored().GetInt(kIsRated) > 0;
}

void UserData::SetIsRated(int value) {
    Stored().SetInt(kIsRated, value);
}

bool UserData::GetFiveGamesPlayedHintShowed() const {
    // The presence of the key is what counts, not its value. A stored 0 would still read as shown,
    // which is why the setter deletes the key for false.
    return Stored().HasKey(kFiveGamesHint);
}

void UserData::SetFiveGamesPlayedHintShowed(bool value) {
    if (value) {
        Stored().SetInt(kFiveGamesHint, 1);
    } else {
        Stored().DeleteKey(kFiveGamesHint);
    }
}

bool UserData::WinNotifAlreadyShowed(const std::string& id) const {
    return Stored().HasKey(WinKey(id));
}

// The mark is tested by its presence alone, and only deleting all preferences takes it away here.
void UserData::SetNotifShowedStatus(const std::string& id) {
    Stored().SetInt(WinKey(id), 1);
}

float UserData::GetUserScores(const std::string& url) const {
    return Stored().GetFloat(ScoreKey(url));
}

// Tells a stored score of 0 from no score, which `GetUserScores` alone cannot.
bool UserData::HasUserScores(const std::string& url) const {
    return Stored().HasKey(ScoreKey(url));
}

// Replaces the stored score whether the new one is higher or lower, so the last write wins.
void UserData::SaveUserScores(const std::string& url, float value) {
    Stored().SetFloat(ScoreKey(url), value);
}

int UserData::GetUserRating(const std::string& url) const {
    return Stored().GetInt(RatingKey(url));
}

void UserData::SetUserRating(const std::string& url, int rating) {
    Stored().SetInt(RatingKey(url), rating);
}

bool UserData::BonusAlreadyShowed(BonusType type, const std::string& date) const {
    const std::string shown = Stored().GetString(BonusKey(type));
    // An empty preference means that no bonus of this kind was shown, and is not parsed. The dates
    // are compared as text, so the same day in another format counts as not shown.
    return !shown.empty() && Json::Parse(shown)["Date"].AsString() == date;
}

// One date is kept for each kind: after "B" replaces "A", a query for "A" answers false again.
void UserData::SetBonusAlreadyShowed(BonusType type, const std::string& date) {
    Stored().SetString(BonusKey(type), Json::Object({{"Date", date}}).Dump());
}

}  // namespace zelto
