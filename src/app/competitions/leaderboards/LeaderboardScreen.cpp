/*
 * Runs the leaderboard window: it picks a page, shows what the catalogue already holds and then
 * reloads it from the server. ShowPage is the centre, reached on enable, through Init and, while
 * the window is active, through SetIndex. It resets the labels, activates the card, draws the
 * stored reply and starts the loads for the month or the competition. The loads are coroutines
 * that outlive a page change, so each carries its own header and compares it with the page on show
 * before touching shared labels or the footer. Rows go to the card of their url.
 */
#include "app/competitions/leaderboards/LeaderboardScreen.h"

#include "app/accounts/players/FollowUserController.h"
#include "app/common/AlternativeLoginManager.h"
#include "app/common/Lobby.h"
#include "app/common/catalogue/CompetitonWexors.h"
#include "app/competitions/leaderboards/LeaderboardItem.h"
#include "app/competitions/leaderboards/LeaderboardPages.h"
#include "app/competitions/leaderboards/LeaderboardTitles.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/CyclingDots.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using namespace ZeltoBuilder;

/// The competition's page now, which may not be the one it had when a request went out; -1 when it has none.
int IndexOf(const ApiDataWexorHeader& header) {
    return CompetitonWexors::I().GetWexorLeaderboardIndex(ApiDataWexor::Create(header));
}

int LastPage() {
    // An unverified user cannot page to the month's board. With five competitions the last page is
    // 5, or 4 for such a user.
    return LeaderboardScreen::MonthIndex() - (AlternativeLoginManager::I().IsAnUnverifiedUser() ? 1 : 0);
}

}  // namespace

void LeaderboardScreen::Describe(Fields<LeaderboardScreen>& layout) {
    layout.Required("pages", &LeaderboardScreen::pages);
    layout.Required("footer", &LeaderboardScreen::footer);
    layout.Required("footerItem", &LeaderboardScreen::footerItem);
    layout.Required("titleImage", &LeaderboardScreen::titleImage);
    layout.Required("titleText", &LeaderboardScreen::titleText);
    layout.Required("gameTypeText", &LeaderboardScreen::gameTypeText);
    layout.Required("scoresTop20Text", &LeaderboardScreen::scoresTop20Text);
    layout.Required("fetchingScoresText", &LeaderboardScreen::fetchingScoresText);
    layout.Handler("OnButtonNextClicked", &LeaderboardScreen::OnButtonNextClicked);
    layout.Handler("OnButtonPrevClicked", &LeaderboardScreen::OnButtonPrevClicked);
    layout.Handler("OnButtonCloseClick", &LeaderboardScreen::OnButtonCloseClick);
    layout.Handler("OnButtonFindMyFriendClicked", &LeaderboardScreen::OnButtonFindMyFriendClicked);
    layout.Handler("ShowLeaderboardHint", &LeaderboardScreen::ShowLeaderboardHint);
    layout.Handler("OnFollowedTabSelected", &LeaderboardScreen::OnFollowedTabSelected);
}

void LeaderboardScreen::SetIndex(int value) {
    index = value;
    SetIsMonth(false);
    // A closed window only remembers the choice, and OnEnable builds the page later.
    if (IsActiveAndEnabled()) ShowPage();
}

void LeaderboardScreen::SetIsMonth(bool value) {
    // With five competitions, an index of -1, 5 or 9 ends up as the month's page at index 5. This
    // keeps index valid for the header list whenever isMonth is false.
    isMonth = value || index < 0 || index >= MonthIndex();
    if (isMonth) index = MonthIndex();
}

int LeaderboardScreen::MonthIndex() {
    return static_cast<int>(CompetitonWexors::I().LeaderboardWexorHeaders().size());
}

void LeaderboardScreen::OnButtonNextClicked() {
    AudioWrapper::I().PlaySfx("lead-tab-3");
    SetIndex(index < LastPage() ? index + 1 : 0);
}

void LeaderboardScreen::OnButtonPrevClicked() {
    AudioWrapper::I().PlaySfx("lead-tab-3");
    SetIndex(index > 0 ? index - 1 : LastPage());
}

void LeaderboardScreen::OnButtonCloseClick() {
    Windows::CloseForwards(WindowNames::kLeaderboardScreen);
}

void LeaderboardScreen::OnButtonFindMyFriendClicked() {
    Windows::OpenModal(WindowNames::kPlayersScreen);
    MixpanelWrapper::I().OnFriendsScreenOpen(UserData::I().UserID(), UserData::I().PlatformSignIn(), "Leaderboard");
}

void LeaderboardScreen::ShowLeaderboardHint() {
    Windows::OpenModal(WindowNames::kLeaderboardHint);
}

void LeaderboardScreen::OnEnable() {
    FollowUserController::I().onFollowStatusChanged.Subscribe(this, &LeaderboardScreen::ReloadFollowers);
    ShowPage();
}

void LeaderboardScreen::OnDisable() {
    // The controller may not exist at this point, so the lookup can give null.
    if (auto* follows = FindService<FollowUserController>()) follows->onFollowStatusChanged.Unsubscribe(this);
    if (auto* analytics = MixpanelWrapper::IfInited()) {
        const UserData& user = UserData::I();
        analytics->OnLeaderboardClose(user.UserID(), CompetitonWexors::CurrentWexor().header.name,
                                      user.PlatformSignIn());
    }
}

void LeaderboardScreen::ShowPage() {
    SetIsMonth(isMonth);  // The catalogue may have changed since the page was selected.
    // Must follow the line above, which moves an index that no longer fits the header list to the
    // month's page.
    shown = isMonth ? Header() : CompetitonWexors::I().LeaderboardWexorHeaders()[index];

    footer->SetActive(false);
    // Both animations of the previous page stop before the labels get new text, or they could go
    // on writing over it.
    playersCountDots.Stop();
    fetchingDots.Stop();
    fetchingScoresText->SetActive(true);
    fetchingDots = CycleDots(*fetchingScoresText, "lbl_update_leaderboard");
    UpdateHeaderImage();

    pages->SetActiveContainer(shown.url);
    // Draws the stored reply at once. With false, rows already built from the same reply are left
    // alone.
    OnLeaderboardLoaded(shown, false);
    isMonth ? ShowMonthPage() : ShowCompetitionPage();
    inited = true;
}

void LeaderboardScreen::ShowMonthPage() {
    titleText->SetText(Localization::GetString("lbl_top_winners"));
    gameTypeText->SetActive(false);
    scoresTop20Text->SetText(Localization::GetString("lbl_top_winners_sub"));
    ReloadMonthLeaderboard();
}

void LeaderboardScreen::ShowCompetitionPage() {
    titleText->SetText(LeaderboardTitles::GetCleanerWexorName(shown.name));
    gameTypeText->SetActive(true);
    gameTypeText->SetText(LeaderboardTitles::GetGameType(LeaderboardTitles::GetWexorLeaderboardType(shown)));
    scoresTop20Text->SetText(shown.description);
    // Without a description, the label runs dots until LoadTop20Score replaces them.
    if (shown.description.empty()) playersCountDots = CycleDots(*scoresTop20Text, "lbl_player_counter_updating");
    MixpanelWrapper::I().OnLeaderboardViewed(UserData::I().UserID(), shown.name, UserData::I().PlatformSignIn());

    // These loads run side by side and are not awaited. Each takes the header by value, as shown
    // may change while they wait.
    ReloadLeaderboard(shown);
    ReloadFollowers();
    LoadUserScore(shown);
}

void LeaderboardScreen::UpdateHeaderImage() {
    const Ref<Lobby> lobby = Lobby::Find();
    titleImage->SetSprite(lobby && !isMonth ? lobby->FeedHeaderSprite(shown.url) : nullptr);
}

void LeaderboardScreen::OnLeaderboardLoaded(const Header& header, bool forceReload) {
    const bool isMonthPage = header.url == LeaderboardPages::kMonth;
    const std::string reply =
        isMonthPage ? CompetitonWexors::LeaderboardMonthJson() : CompetitonWexors::I().LeaderboardJson(header.url);
    if (reply.empty()) return;

    // The exchange stands first so that the reply is stored even when forceReload alone would
    // decide. It returns the previously stored reply, which is empty on the first visit, so that
    // the first reply always builds the rows.
    if (std::exchange(localLeaderboardsJson[header.url], reply) != reply || forceReload) {
        isMonthPage ? pages->InitMonth(reply) : pages->Init(header, reply);
    }

    UserData& user = UserData::I();
    if (user.leaderboardHintShowed || !IsActiveAndEnabled()) return;
    // Marked and saved before the hint opens, so later loads do not open it again.
    user.leaderboardHintShowed = true;
    user.Save();
    ShowLeaderboardHint();
}

Task<> LeaderboardScreen::ReloadLeaderboard(Header header) {
    // The index is looked up again before each request, because the catalogue may have changed
    // during the wait before it.
    co_await CompetitonWexors::I().LoadTopScores(IndexOf(header));
    if (IsShown(header)) fetchingScoresText->SetActive(false);
    if (header.description.empty()) LoadTop20Score(header);

    co_await CompetitonWexors::I().LoadLeaderboardTiers(IndexOf(header));
    // Forced, because the prize tiers have only now arrived: an unchanged reply would otherwise
    // keep rows that were built without them. It needs no check of the page on show, since the
    // rows go to the card of this url.
    OnLeaderboardLoaded(header, true);
    if (IsShown(header)) LoadUserScore(header);
}

Task<> LeaderboardScreen::ReloadMonthLeaderboard() {
    co_await UserData::I().LoadLeaderboardMonthScores();
    // If the user has paged away during the wait, the fetching label belongs to a competition's
    // page and must stay.
    if (!isMonth) co_return;
    fetchingScoresText->SetActive(false);
    OnLeaderboardLoaded(Header(), true);
}

Task<> LeaderboardScreen::LoadTop20Score(Header header) {
    const bool isKnown = co_await CompetitonWexors::I().LoadLeaderboardDecilePositions(IndexOf(header));
    if (!IsShown(header)) co_return;

    // The dots stop first, as they write to the same label.
    playersCountDots.Stop();
    scoresTop20Text->SetText(isKnown ? LeaderboardTitles::Top20Text(header) : "");  // Not a count of none.
}

Task<> LeaderboardScreen::LoadUserScore(Header header) {
    using namespace LeaderboardScores;
    UserData& user = UserData::I();
    // The footer is skipped for a logged-out user and while the board has no scores to place the
    // user in.
    if (!user.IsUserLoggedIn() || Read(CompetitonWexors::I().LeaderboardJson(header.url)).empty()) co_return;

    const HTTPReply reply = co_await ApiRequest::GetUserLeaderboardScores(header, user.UserHref()).SendAsync();
    if (!Succeeded(reply) || !IsShown(header)) co_return;
    // The reply may list several attempts by the user. TopList reduces them to the best one, by
    // the competition's own sort direction.
    const Scores own = TopList(header, reply->DataAsText());
    if (own.empty()) co_return footer->SetActive(false);
    const ApiLeaderboardScore& best = own.front();
    // A hidden best score leaves the footer as it is.
    if (best.hidden) co_return;

    // The place comes from the full board, not from the user's own list, where it would be 1. It
    // is 0 when the user is not among the board's 99 rows, and then InitPrize shows no prize.
    const int place = GetPlace(TopList(header, CompetitonWexors::I().LeaderboardJson(header.url)), best.userHref);
    footer->SetActive(true);
    footerItem->Init(place, best.value, ScoreTypeOf(header));
    footerItem->InitPrize(place, best.value, ScoreTypeOf(header), header.url);
    footerItem->SetUserName(user.CurrentUser().handle);
    footerItem->SetAvatar(user.CurrentUser().imageUrl);
    footerItem->SetRank(user.CurrentUser().rank);
}

void LeaderboardScreen::ReloadFollowers() {
    followersLoad.Stop();  // An older reply must not land on a newer one.
    // On the month's page or when logged out, the old load is stopped and no new one starts.
    if (!isMonth && UserData::I().IsUserLoggedIn()) followersLoad = LoadFollowersLeaderboard(shown);
}

Task<> LeaderboardScreen::LoadFollowersLeaderboard(Header header) {
    const std::string userHref = UserData::I().UserHref();
    const HTTPReply reply =
        co_await ApiRequest::GetTopLeaderboardScoresByFollower(header, userHref, CompetitonWexors::kTopScores)
            .SendAsync();
    if (!IsCollection(reply) || !IsShown(header)) co_return;

    // Started without waiting, so it does not hold up the rows.
    if (header.description.empty()) CompetitonWexors::I().LoadLeaderboardDecilePositions(IndexOf(header));
    // The tiers must be loaded before InitFollowers, which reads each row's prize from them as it
    // builds the list.
    co_await CompetitonWexors::I().LoadLeaderboardTiers(IndexOf(header));
    pages->InitFollowers(header, reply->DataAsText());
}

void LeaderboardScreen::OnFollowedTabSelected() {
    ReloadFollowers();
    MixpanelWrapper::I().OnFollowerLeaderboard(shown.name, shown.url);
}

}  // namespace zelto
