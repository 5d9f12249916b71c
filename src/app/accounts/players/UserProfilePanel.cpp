/*
 * Shows one player's profile and lets the user follow or unfollow them. Init only stores whom to
 * show, and OnEnable reads it, so Init has to come before the window opens. Three loads then run
 * side by side: the record brings the current name and picture address, the history brings games,
 * winnings and rank, and the third brings the picture. After a follow or unfollow press a spinner
 * stays up until FollowUserController reports, and the buttons change only on success.
 */
#include "app/accounts/players/UserProfilePanel.h"

#include "app/accounts/avatars/AvatarDisc.h"
#include "app/accounts/avatars/AvatarManager.h"
#include "app/accounts/players/FollowUserController.h"
#include "app/common/GameHistoryUtils.h"
#include "app/rewards/ranks/BadgesManager.h"
#include "app/rewards/ranks/RankCalculator.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/TextUtils.h"
#include "platform/core/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using namespace ZeltoBuilder;

constexpr const char* kAnalyticsSource = "Player pop-over";

}  // namespace

void UserProfilePanel::Describe(Fields<UserProfilePanel>& layout) {
    layout.Required("panel", &UserProfilePanel::panel);
    layout.Required("nameText", &UserProfilePanel::nameText);
    layout.Required("gamesPlayedText", &UserProfilePanel::gamesPlayedText);
    layout.Required("winningsText", &UserProfilePanel::winningsText);
    layout.Required("youFollowText", &UserProfilePanel::youFollowText);
    layout.Required("avatar", &UserProfilePanel::avatar);
    layout.Required("rankBadge", &UserProfilePanel::rankBadge);
    layout.Required("avatarSpinner", &UserProfilePanel::avatarSpinner);
    layout.Required("spinnerPanel", &UserProfilePanel::spinnerPanel);
    layout.Required("followElements", &UserProfilePanel::followElements);
    layout.Required("unfollowElements", &UserProfilePanel::unfollowElements);
    layout.Handler("OnButtonCloseClicked", &UserProfilePanel::OnButtonCloseClicked);
    layout.Handler("OnButtonFollowClicked", &UserProfilePanel::OnButtonFollowClicked);
    layout.Handler("OnButtonUnfollowClicked", &UserProfilePanel::OnButtonUnfollowClicked);
}

void UserProfilePanel::Init(std::string href, std::string id, std::string name, std::string imageUrl,
                            std::string rank) {
    userHref = std::move(href);
    userId = std::move(id);
    userName = std::move(name);
    avatarUrl = std::move(imageUrl);
    userRank = std::move(rank);
}

void UserProfilePanel::OnButtonCloseClicked() {
    AudioWrapper::I().PlaySfx("back");
    Windows::Close(WindowNames::kUserProfilePanel);
}

void UserProfilePanel::OnButtonFollowClicked() {
    AudioWrapper::I().PlaySfx("ok1");
    // The panel subscribes before the request is sent, so the report cannot come too early to be
    // heard.
    AwaitFollowStatus();
    FollowUserController::I().FollowUser(userHref);
    MixpanelWrapper::I().OnFollow(userId, userName, kAnalyticsSource);
}

void UserProfilePanel::OnButtonUnfollowClicked() {
    AwaitFollowStatus();
    FollowUserController::I().UnfollowUser(userHref);
    MixpanelWrapper::I().OnUnfollow(userId, userName, kAnalyticsSource);
}

void UserProfilePanel::OnEnable() {
    AudioWrapper::I().PlaySfx("pop");
    ShowFollowStatus();
    // The rank from Init serves until the history gives a computed one. An empty rank also clears
    // the badge of the player shown before.
    ShowRank(userRank);
    spinnerPanel->SetActive(false);
    // Emptied now because a failed request never writes to these labels, which would then keep the
    // previous player's name and figures.
    for (const auto& text : {nameText, gamesPlayedText, winningsText}) text->SetText("");

    // A late answer from an earlier opening would write another player's data into the panel. The
    // braces copy the tasks, so this relies on a copy's Stop reaching the load that the member
    // refers to.
    for (const Task<>& load : {recordLoad, historyLoad, avatarLoad}) load.Stop();
    recordLoad = LoadRecord();
    historyLoad = LoadHistory();
    avatarLoad = LoadAvatar();
    MixpanelWrapper::I().OnPlayerViewed(userId, userName, kAnalyticsSource);
}

Task<> UserProfilePanel::LoadRecord() {
    const HTTPReply reply = co_await ApiRequest::WexorUser(userHref).SendAsync();
    // Without a usable record the name label stays empty, and the picture stays the one that Init
    // named.
    if (!Succeeded(reply) || reply->DataAsJson().IsEmpty()) co_return;

    const ApiDataUser user(reply->DataAsText());
    userName = user.handle;
    avatarUrl = user.imageUrl;
    nameText->SetText(userName);
    // The picture load from OnEnable used the name and address given to Init, so it is started
    // again with those of the record.
    avatarLoad.Stop();
    avatarLoad = LoadAvatar();
}

Task<> UserProfilePanel::LoadHistory() {
    const HTTPReply reply = co_await ApiRequest::GetUserWinsAsync(userHref);
    // Without a collection the two figures stay empty and the rank stays as OnEnable showed it.
    if (!IsCollection(reply)) co_return;

    const std::vector<Json> games = GameHistoryUtils::MergeGameHistory(reply->DataAsJson()["objects"].Items());
    // The count and the sum both use the merged games. Three of them with prizes of 5, 0 and 2.5
    // show as 3 games and winnings of 7.5.
    float winnings = 0;
    for (const Json& game : games) winnings += game["prize"].AsFloat();
    ShowRank(RankCalculator::ComputeRank(userHref, static_cast<int>(games.size())));
    gamesPlayedText->SetText(ToText(games.size()));
    winningsText->SetText(TextUtils::MoneyToSpecialFormat(winnings));
}

Task<> UserProfilePanel::LoadAvatar() {
    avatar->SetName(userName);
    avatar->SetAvatar(avatarUrl);
    // A stopped load never reaches the line that hides the spinner. That is left to the load that
    // takes its place, which switches it on and off again.
    avatarSpinner->SetActive(true);
    co_await AvatarManager::LoadAvatar(avatarUrl);  // The same load that the avatar waits for.
    avatarSpinner->SetActive(false);
}

void UserProfilePanel::ShowRank(const std::string& rank) {
    rankBadge->SetSprite(rank.empty() ? nullptr : BadgesManager::I().GetRankBadge(rank));
}

// The user's own profile gets the lower panel, 770 rather than 1152, and neither set of buttons.
// For anyone else exactly one of the two sets is shown.
void UserProfilePanel::ShowFollowStatus() {
    const bool isOwn = userHref == UserData::I().UserHref();
    const bool isFollowed = FollowUserController::I().UserIsFollow(userHref);
    panel->SetHeight(isOwn ? SELF_USER_PANEL_HEIGHT : OTHER_USER_PANEL_HEIGHT);
    for (const auto& element : followElements) element->SetActive(!isOwn && !isFollowed);
    for (const auto& element : unfollowElements) element->SetActive(!isOwn && isFollowed);
    youFollowText->SetText(userName);
}

void UserProfilePanel::AwaitFollowStatus() {
    spinnerPanel->SetActive(true);
    FollowUserController::I().onFollowStatusChanged.Resubscribe(
        this, [this](bool success, const std::string&, bool) { OnFollowStatusChanged(success); });
}

void UserProfilePanel::OnFollowStatusChanged(bool success) {
    // One report ends the wait. Unsubscribing keeps later follow changes from reaching a panel
    // that no longer waits for any.
    FollowUserController::I().onFollowStatusChanged.Unsubscribe(this);
    if (success) ShowFollowStatus();
    // The spinner goes on failure too. The buttons then still show the old status, and the user
    // can press again.
    spinnerPanel->SetActive(false);
}

}  // namespace zelto
