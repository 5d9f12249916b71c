/*
 * Fills one leaderboard row with a place, a result, a prize and a player, and handles taps on the
 * avatar and the follow button. A caller runs Init first, which hides the prize, and then
 * InitPrize, which may show it again. SetUser stores the href and id that the taps, the rank
 * lookup and the follow status work with. While enabled, the row listens to FollowUserController
 * and redraws its follow status when its own player's changes.
 */
#include "app/competitions/leaderboards/LeaderboardItem.h"

#include "app/accounts/players/FollowUserController.h"
#include "app/accounts/players/UserProfilePanel.h"
#include "app/common/AlternativeLoginManager.h"
#include "app/common/catalogue/CompetitonWexors.h"
#include "app/rewards/ranks/RankCalculator.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "foundation/TextUtils.h"
#include "platform/layout/Theme.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto::ZeltoBuilder {
namespace {

Color TextColorOn(Color ground) {
    // A weighted brightness in which green counts most. Pure green gives 0.6 and so dark text,
    // pure red gives 0.3 and so white text.
    const float brightness = 0.3f * ground.r + 0.6f * ground.g + 0.1f * ground.b;
    return Service<Theme>().ColorOf(brightness > 0.5f ? "dark" : "white");
}

}  // namespace

void LeaderboardItem::Describe(Fields<LeaderboardItem>& layout) {
    layout.Include<BoardRow>();
    layout.Required("prizeField", &LeaderboardItem::prizeField);
    layout.Required("prizeTextMesh", &LeaderboardItem::prizeTextMesh);
    // SetFollowStatus uses both nodes in a row that is not the footer's, so a row may go without
    // them only when isFooterItem is set.
    layout.Optional("followingText", &LeaderboardItem::followingText);
    layout.Optional("followButton", &LeaderboardItem::followButton);
    layout.Optional("isFooterItem", &LeaderboardItem::isFooterItem);
    layout.Handler("OnAvatar_Clicked", &LeaderboardItem::OnAvatar_Clicked);
    layout.Handler("OnFollowButton_Clicked", &LeaderboardItem::OnFollowButton_Clicked);
}

void LeaderboardItem::Init(int place, float score, ScoreType type) {
    ShowResult(place, LeaderboardScores::ScoreText(score, type));
    prizeField->SetActive(false);
}

void LeaderboardItem::InitPrize(int place, float score, ScoreType type, const std::string& url) {
    if (type == ScoreType::Prize) return ShowPrize(score, Color::White());

    const std::vector<PlacePrize>& prizes = CompetitonWexors::I().LeaderboardTiers(url);
    // Place 0, which GetPlace gives for a player off the list, and places past the last tier leave
    // the prize hidden, as Init set it. With three tiers, place 3 reads prizes[2] and place 4
    // shows nothing.
    if (place < 1 || place > std::ssize(prizes)) return;
    const PlacePrize& prize = prizes[place - 1];
    ShowPrize(prize.dollars, isFooterItem ? Color::White() : prize.color);
}

void LeaderboardItem::SetUser(std::string href, std::string id) {
    userHref = std::move(href);
    userID = std::move(id);
    ShowFollowStatus();
}

void LeaderboardItem::SetFollowStatus(bool itsme, bool isFollow) {
    if (isFooterItem) return;
    // The user's own row shows neither node. Another player's shows the text when followed, and
    // otherwise the button, provided someone is logged in.
    followingText->SetActive(!itsme && isFollow);
    followButton->SetActive(!itsme && !isFollow && UserData::I().IsUserLoggedIn());
}

// Reads userHref, so SetUser has to come first.
Task<> LeaderboardItem::LoadRank() {
    SetRank(co_await RankCalculator::GetUserRankAsync(userHref));
}

void LeaderboardItem::OnAvatar_Clicked() {
    if (AlternativeLoginManager::I().IsAnUnverifiedUser()) return;
    const auto panel = Windows::Get<UserProfilePanel>(WindowNames::kUserProfilePanel);
    panel->Init(userHref, userID, UserName(), ImageUrl(), userRank);
    Windows::OpenModal(WindowNames::kUserProfilePanel);
    MixpanelWrapper::I().OnTapOnUserAvatar(userHref);
}

void LeaderboardItem::OnFollowButton_Clicked() {
    if (following.IsRunning()) return;
    following = FollowUserController::I().FollowUser(userHref);
    MixpanelWrapper::I().OnFollow(userID, UserName(), "Leaderboard");
}

void LeaderboardItem::OnEnable() {
    FollowUserController::I().onFollowStatusChanged.Subscribe(
        this, [this](bool success, const std::string& href, bool) { OnFollowStatusChanged(success, href); });
    // Status changes raised while the row was disabled did not reach it, so the status is read
    // afresh.
    ShowFollowStatus();
}

void LeaderboardItem::OnDisable() {
    if (auto* follows = FindService<FollowUserController>()) follows->onFollowStatusChanged.Unsubscribe(this);
}

void LeaderboardItem::ShowPrize(float dollars, Color color) {
    prizeField->SetColor(color);
    prizeTextMesh->SetColor(TextColorOn(color));
    prizeTextMesh->SetText(TextUtils::MoneyToSpecialFormat(dollars));
    prizeField->SetActive(true);
}

void LeaderboardItem::OnFollowStatusChanged(bool success, const std::string& href) {
    if (success && href == userHref) ShowFollowStatus();
}

void LeaderboardItem::ShowFollowStatus() {
    SetFollowStatus(userHref == UserData::I().UserHref(), FollowUserController::I().UserIsFollow(userHref));
}

}  // namespace zelto::ZeltoBuilder
