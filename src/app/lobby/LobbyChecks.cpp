/*
 * Looks into the player's state for the lobby and opens windows on what it finds. LobbyScreen's
 * start-up calls the checks of version, avatar and analytics identity, and does not wait for the
 * two that make requests. The bonus and rating checks answer with a bool, so that a caller can
 * tell whether a pop-up is due. What has been shown or counted is kept in UserData and
 * Preferences, not here.
 */
#include "app/lobby/LobbyChecks.h"

#include "app/rewards/bonuses/ActiveBonusesManager.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "server/ClientVersion.h"
#include "server/UserData.h"
#include "server/rest/ApiConsts.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/Windows.h"

namespace zelto::LobbyChecks {
namespace {

namespace ApiConsts = ZeltoBuilder::ApiConsts;
namespace ApiRequest = ZeltoBuilder::ApiRequest;

constexpr char kIdentitySentKey[] = "force_update_mixpanel_data";
/// In whole days.
constexpr int kOldestRecentScore = 2;
// Compared with equality in CheckFiveGameBonus, so the bonus belongs to a count of exactly this
// many runs.
constexpr int kRunsForBonus = 3;
constexpr int kFirstRateTarget = 2;
constexpr int kLaterRateTarget = 4;

}  // namespace

// An answer other than Usable ends the check, so the update window never opens on a version that
// could not be read.
Task<> CheckVersion(Tracked& /*lobby*/) {
    if (co_await LoadAdminAPIVersion() != VersionAnswer::Usable) co_return;
    if (ApiConsts::IsUpdateRequired()) Windows::Open(WindowNames::kForceUpdatePanel);
}

void CheckAvatar() {
    const std::string defaultAvatar =
        Service<Settings>().Text("defaultAvatarUrl", ApiConsts::AwsUrl() + "avatars/2.png");
    // No picture and the default one are treated alike. The search is for a part of the text, so
    // an address that has something before or after the default one still counts as the default.
    const std::string& avatar = UserData::I().CurrentUser().imageUrl;
    if (avatar.empty() || Strings::Contains(avatar, defaultAvatar)) {
        Windows::OpenModal(WindowNames::kForceAvatarUploadPanel);
    }
}

Task<> ForceUpdateMixpanelData() {
    if (Service<Preferences>().HasKey(kIdentitySentKey)) co_return;
    const HTTPReply reply = co_await ApiRequest::WexorUser(UserData::I().UserHref()).SendAsync();
    // A failed request leaves an empty object, whose id reads as empty. The task then ends without
    // setting the key, and a later start tries again.
    const Json user = Succeeded(reply) ? reply->DataAsJson() : Json();
    const std::string id = user["_id"].AsString();
    if (id.empty()) co_return;
    MixpanelWrapper::I().ForceUpdateMixpanelData(id, Format(ApiConsts::AdminUserTemplate(), id),
                                                 user["payment_email"].AsString(), user["phone_number"].AsString(),
                                                 user["handle"].AsString());
    Service<Preferences>().SetInt(kIdentitySentKey, 1);
}

Json NewestRecentScore(const Json& scores) {
    Json newest;
    DateTime newestTime;
    for (const Json& score : scores.Items()) {
        const auto time = DateTime::ParseExact(score["updated_at"].AsString());
        // Days() counts whole days: a score 2 days and 23 hours old gives 2 and stays, one of 3
        // days gives 3 and is dropped. Of two scores with the same time the first in the list
        // wins, and an unreadable time skips its score.
        if (!time || (DateTime::UtcNow() - *time).Days() > kOldestRecentScore || *time <= newestTime) continue;
        newest = score;
        newestTime = *time;
    }
    return newest;
}

bool CheckFiveGameBonus() {
    UserData& user = UserData::I();
    if (user.CurrentUser().tournament_runs != kRunsForBonus || user.GetFiveGamesPlayedHintShowed()) return false;
    Windows::OpenModal(WindowNames::kFiveGameBonusPanel);
    user.SetFiveGamesPlayedHintShowed(true);
    return true;
}

// Clears the mark only below three runs. At three or more it stays, so CheckFiveGameBonus does not
// open the window twice for the same count.
void RearmFiveGameBonus() {
    UserData& user = UserData::I();
    if (user.CurrentUser().tournament_runs < kRunsForBonus) user.SetFiveGamesPlayedHintShowed(false);
}

bool CheckRateUsPopup() {
    UserData& user = UserData::I();
    if (user.GetIsRated()) return false;
    // Zero means that no target was set yet. The first yes comes at 2 games; the count then
    // returns to 0 and the target becomes 4, so each later yes needs 4 more games.
    if (user.GetRateTargetGames() == 0) user.SetRateTargetGames(kFirstRateTarget);
    if (user.GetTotalPlayerGames() < user.GetRateTargetGames()) return false;
    user.SetTotalGamesPlayed(0);
    if (user.GetRateTargetGames() == kFirstRateTarget) user.SetRateTargetGames(kLaterRateTarget);
    return true;
}

Task<bool> CheckBonuses(Tracked& /*lobby*/) {
    ActiveBonusesManager& bonuses = ActiveBonusesManager::I();
    if (!co_await bonuses.LoadBonuses()) co_return false;
    // Each new bonus opens its own window; a type other than empty_extra_lives gets the
    // consecutive one.
    for (const auto& bonus : bonuses.NewBonuses()) {
        Windows::OpenModal(bonus.type == BonusType::empty_extra_lives ? WindowNames::kEmptyLifeBonusPanel
                                                                      : WindowNames::kConsecutiveLifeBonusPanel);
    }
    co_return !bonuses.NewBonuses().empty();
}

}  // namespace zelto::LobbyChecks
