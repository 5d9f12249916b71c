/*
 * Runs the main lobby screen: its tabs, notifications, top bar and the loader that covers it until
 * it is ready. OnEnable subscribes to events and begins StartUp, which refreshes the
 * configuration, registers it, builds the tabs and picks the one to show. Going to the arcade tab
 * through SetTabIndex also starts WaitForInit, which lifts the loader once user and tabs are
 * there. OnDisable undoes the subscriptions and stops StartUp. The current tab is kept in
 * tabIndex, which ShowTab alone changes here.
 */
#include "app/lobby/LobbyScreen.h"

#include "app/accounts/messages/NewMessageBanner.h"
#include "app/accounts/signin/LoginScreen.h"
#include "app/common/AlternativeLoginManager.h"
#include "app/common/CountBadge.h"
#include "app/common/LobbyConfiguration.h"
#include "app/common/TransitionManager.h"
#include "app/common/catalogue/CompetitionWexorsUpdater.h"
#include "app/lobby/LobbyChecks.h"
#include "app/lobby/LobbyTabButton.h"
#include "app/lobby/arcade/ArcadeTab.h"
#include "app/lobby/tiles/ArcadeTournamentTab.h"
#include "app/lobby/tiles/FeedTab.h"
#include "app/rewards/TopBar.h"
#include "app/rewards/bonuses/TopTimeBonusPanel.h"
#include "app/rewards/prizes/PrizeAppearAnimation.h"
#include "app/rewards/winnings/WinNotificationButton.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/store/StoreTab.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/ObjectCopier.h"
#include "foundation/ScreenshotMaker.h"
#include "platform/core/Preferences.h"
#include "platform/core/Strings.h"
#include "platform/core/Trace.h"
#include "platform/graphics/Camera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/widgets/RawImage.h"
#include "server/PaidActions.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "server/backend/GamesparksManager.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr double kPollSeconds = 0.1;
/// From everything being ready to the pop-up.
constexpr double kSettleSeconds = 1;
/// After longer than this in the background the configuration is refreshed.
constexpr double kStaleMinutes = 5;

/// A configuration refresh that takes longer than this shows the lobby that the one held builds, under its spinner.
constexpr double kSlowRefreshSeconds = 1;

/// The tab that the last run was started from, unless a private game was just entered.
int DefaultTab() {
    // The flag for a private game comes before the play type. This function only reads it, so the
    // held lobby can ask for the tab without using the flag up.
    TransitionManager& transition = TransitionManager::I();
    if (transition.forceTurnOnFeedTab) return LobbyScreen::kFeedTab;
    switch (transition.CurrentPlayType()) {
        case PlayTypes::Arcade: return LobbyScreen::kArcadeTab;
        case PlayTypes::ArcadeTournament_Practice:
        case PlayTypes::ArcadeTournament_Official: return LobbyScreen::kTournamentsTab;
        default: return LobbyScreen::kFeedTab;
    }
}

// Reads the tab first and clears the flag after, so that the flag steers one start-up only.
int TakeDefaultTab() {
    const int tab = DefaultTab();
    TransitionManager::I().forceTurnOnFeedTab = false;
    return tab;
}

}  // namespace

void LobbyScreen::Describe(Fields<LobbyScreen>& layout) {
    layout.Required("tabs", &LobbyScreen::tabs);
    layout.Required("tabButtons", &LobbyScreen::tabButtons);
    layout.Required("loader", &LobbyScreen::loader);
    layout.Required("extraNotification", &LobbyScreen::extraNotification);
    layout.Required("privateGameBlock", &LobbyScreen::privateGameBlock);
    layout.Required("unverifiedUserNotification", &LobbyScreen::unverifiedUserNotification);
    layout.Required("topTimeBonusPanel", &LobbyScreen::topTimeBonusPanel);
    layout.Required("newMessageBanner", &LobbyScreen::newMessageBanner);
    layout.Required("newMessageCountText", &LobbyScreen::newMessageCountText);
    layout.Required("extraLivesText", &LobbyScreen::extraLivesText);
    layout.Required("extraLifeFX", &LobbyScreen::extraLifeFX);
    layout.Required("userWinButton", &LobbyScreen::userWinButton);
    layout.Required("winText", &LobbyScreen::winText);
    layout.Required("profileBackground", &LobbyScreen::profileBackground);
    layout.Required("prizeAppearAnimation", &LobbyScreen::prizeAppearAnimation);
    layout.Required("prizeAppearAnimationForBackpack", &LobbyScreen::prizeAppearAnimationForBackpack);
    // The cast picks the overload that takes one int, since OnClickTab is also called with a
    // second argument.
    layout.Handler("OnClickTab", static_cast<void (LobbyScreen::*)(int)>(&LobbyScreen::OnClickTab));
    layout.Handler("OnButtonCompeteClicked", &LobbyScreen::OnButtonCompeteClicked);
    layout.Handler("OnButtonUnverifiedWantsToVerifyClicked", &AltLoginScreen::VerifyNow);
    layout.Handler("OnButtonCloseExtraNotif", &LobbyScreen::OnButtonCloseExtraNotif);
    layout.Handler("OnButtonCloseWinNotif", &LobbyScreen::OnButtonCloseWinNotif);
    layout.Handler("OnButtonClaimPrizeClicked", &LobbyScreen::OnButtonClaimPrizeClicked);
}

Ref<LobbyScreen> LobbyScreen::Find() {
    return Windows::Get<LobbyScreen>(WindowNames::kLobbyScreen);
}

template <class Tab>
Tab& LobbyScreen::TabAt(int index) const {
    return *Ref<Tab>(tabs.at(index)->GetComponent<Tab>(), tabs.at(index).Get());
}

ArcadeTab& LobbyScreen::GetArcadeTab() const {
    return TabAt<ArcadeTab>(kArcadeTab);
}

FeedTab& LobbyScreen::GetFeedTab() const {
    return TabAt<FeedTab>(kFeedTab);
}

StoreTab& LobbyScreen::GetStoreTab() const {
    return TabAt<StoreTab>(kStoreTab);
}

ArcadeTournamentTab& LobbyScreen::GetTournamentTab() const {
    return TabAt<ArcadeTournamentTab>(kTournamentsTab);
}

// Feed and tournaments act as one games entry: whichever was clicked, the tournaments tab opens if
// it has tiles, otherwise the feed. With 0 tournament tiles and 5 feed tiles, a click on either
// leads to the feed; with none in both, the click does nothing. The store and arcade tabs do not
// ask for verification.
void LobbyScreen::OnClickTab(int index) {
    const bool wantsGames = index == kFeedTab || index == kTournamentsTab;
    if ((wantsGames || index == kProfileTab) && AskToVerify()) return;
    if (wantsGames) {
        const bool hasTournaments = GetTournamentTab().GameTilesInited() > 0;
        if (!hasTournaments && GetFeedTab().GameTilesInited() == 0) return;
        index = hasTournaments ? kTournamentsTab : kFeedTab;
    }
    AudioWrapper::I().PlaySfx("menu-tal");
    SetTabIndex(index);
}

void LobbyScreen::OnButtonCompeteClicked() {
    if (AskToVerify()) return;
    AudioWrapper::I().PlaySfx("menu-tal");
    OnClickTab(kFeedTab, false);
}

void LobbyScreen::SetTabIndex(int index) {
    ShowTab(index);
    // Tests the member rather than the argument, because ShowTab may have clamped it. Leaving the
    // arcade tab does not stop a wait that is running.
    if (tabIndex != kArcadeTab) return;
    initWait.Stop();  // Two would both make a choice of pop-up.
    initWait = WaitForInit();
}

void LobbyScreen::ShowTab(int index) {
    // An index outside the range is moved to the nearest end. The old tab reports its hiding while
    // its node is still active, before the loop below switches the nodes; showing the same tab
    // again skips that report.
    const int shown = std::exchange(tabIndex, std::clamp(index, kArcadeTab, kTournamentsTab));
    if (shown != tabIndex) scrolls.OnHiding(shown, *tabs[shown]);
    const bool isArcade = tabIndex == kArcadeTab;
    if (isArcade) GetArcadeTab().ScrollToCurrentStage();
    topTimeBonusPanel->SetForceDisable(!OffersTimeBonus());
    newMessageBanner->SetForceDisable(!isArcade);

    Camera* camera = Camera::Main();
    // Taken before the tabs are switched, so the picture behind the profile is of the tab being
    // left. Without a main camera the background keeps the picture it had.
    if (tabIndex == kProfileTab && camera) ScreenshotMaker::MakeScreenshot(*camera, *profileBackground);
    profileBackground->SetEnabled(tabIndex == kProfileTab);

    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetActive(i == tabIndex);
    // Comes after the nodes are switched, so the tab is already active when its scroll is handled.
    scrolls.OnShown(tabIndex, *tabs[tabIndex]);
    for (const Ref<LobbyTabButton>& button : tabButtons) button->OnTabShown(tabIndex);
}

void LobbyScreen::VisitStore(std::function<void()> onClose) {
    // The visit ends on the tab that it began from, under whatever the visitor brings back to the front: the store's
    // tiles are hidden with their tab, so that a purchase still on its way is not asked about over that window.
    GetStoreTab().SetOnCloseCallback([this, from = tabIndex, onClose = std::move(onClose)] {
        // ShowTab and not SetTabIndex: a return to the arcade tab must not start WaitForInit again
        // and reload the user.
        ShowTab(from);
        if (onClose) onClose();
    });
    OnClickTab(kStoreTab);
    // The lobby is brought to the front first and the top bar placed above it after; the other way
    // round the lobby would cover the bar.
    GetNode().SetAsLastSibling();
    TopBar::ShowAbove(GetNode());
}

// Holds only until the next ShowTab, which sets the panel again from OffersTimeBonus.
void LobbyScreen::ManualySetActiveTimeBonusPanel(bool active) {
    topTimeBonusPanel->SetForceDisable(!active);
}

bool LobbyScreen::OffersTimeBonus() const {
    return tabIndex == kArcadeTab && TopTimeBonusPanel::IsUnlocked();
}

// The feed gets a clone, so its changes to the list do not reach the shared catalogue. The store
// below is given its own in the same way.
void LobbyScreen::SetCopyWexorsForFeed() {
    GetFeedTab().SetWexors(ObjectCopier::Clone(CompetitonWexors::I().CurrentWexors()));
}

SpritePtr LobbyScreen::FeedHeaderSprite(const std::string& url) const {
    return GetFeedTab().HeaderSprite(url);
}

void LobbyScreen::SetCopyWexorsForStore() {
    GetStoreTab().SetWexors(ObjectCopier::Clone(CompetitonWexors::I().StoreWexors()));
}

void LobbyScreen::CheckCompetitionPlayButtonsStatus() {
    GetArcadeTab().CheckCompetitionPlayButtonsStatus();
    GetFeedTab().CheckCompetitionPlayButtonsStatus();
}

void LobbyScreen::OnEnable() {
    // Until the first player state has come, the bar would show nothing but zeros.
    if (!GamesparksConfigUpdater::I().UserDataJson().empty()) TopBar::ShowAbove(GetNode());
    extraNotification->SetActive(false);
    // While the lobby gets ready, the count that the last refresh stored rather than the layout's.
    if (UserData::I().LastEL() >= 0) ShowExtraLives(UserData::I().LastEL());
    unverifiedUserNotification->SetActive(AlternativeLoginManager::I().IsAnUnverifiedUser());
    // Called once by hand, since the subscription that follows reports only later changes.
    OnNewMessagesCountChanged(UserData::I().NewMessages());
    UserData::I().onNewMessagesCountChanged.Subscribe(this, &LobbyScreen::OnNewMessagesCountChanged);
    GamesparksManager::I().onPurchaseSuccess.Subscribe(this, &LobbyScreen::OnGamesparkspurchaseSuccess);
    // The player state says nothing of the extra lives, which are the REST user's: after an action whose outcome was
    // not known, they are read again too.
    PaidActions::I().onPlayerStateRead.Subscribe(this, [this] { UpdateExtraLives(); });
    CompetitionWexorsUpdater::I().Run();
    // Kept in a member so that OnDisable can stop it if the lobby closes halfway.
    startUp = StartUp();
}

void LobbyScreen::OnDisable() {
    // The node may already be gone when the whole scene is torn down, hence the test.
    if (tabs[tabIndex]) scrolls.OnHiding(tabIndex, *tabs[tabIndex]);
    startUp.Stop();
    // The singletons are asked for only if they exist, so that closing the lobby does not create
    // one anew.
    if (UserData::Inited()) UserData::I().onNewMessagesCountChanged.Unsubscribe(this);
    if (auto* backend = GamesparksManager::IfInited()) backend->onPurchaseSuccess.Unsubscribe(this);
    if (auto* actions = PaidActions::IfInited()) actions->onPlayerStateRead.Unsubscribe(this);
    if (auto* updater = CompetitionWexorsUpdater::IfInited()) updater->Stop();
    // Inactive tabs are included because StartUp subscribes them all, while only one is active at
    // a time.
    for (TileTab* tab : GetNode().GetComponentsInChildren<TileTab>(Search::IncludeInactive)) {
        tab->UnsubscribeToUpdateEvents();
    }
}

void LobbyScreen::OnAppFocus(bool focused) {
    if (!focused) {
        timeFocusLose = DateTime::UtcNow();
    } else if ((DateTime::UtcNow() - timeFocusLose).TotalMinutes() > kStaleMinutes) {
        GamesparksConfigUpdater::I().ForceUpdateConfig();
    }
}

// The order matters: the refresh must end before Register reads the configuration, and the mission
// covers must be in before the tabs are built. The checks whose tasks are not awaited run on
// beside the rest.
Task<> LobbyScreen::StartUp() {
    const Task<> refresh = GamesparksConfigUpdater::I().ForceUpdateConfig();
    // Not awaited: it watches the same refresh from the side and steps in only if that is slow.
    ShowHeldLobbyWhile(refresh);
    co_await refresh;
    TopBar::ShowAbove(GetNode());
    co_await LobbyConfiguration::Register();
    for (TileTab* tab : GetNode().GetComponentsInChildren<TileTab>(Search::IncludeInactive)) {
        tab->SubscribeToUpdateEvents();
    }

    // Neither a guest nor an unverified player has an account to ask about.
    const bool hasAccount = UserData::I().IsUserLoggedIn() && !AlternativeLoginManager::I().IsAnUnverifiedUser();
    LobbyChecks::CheckVersion(*this);
    if (hasAccount) LobbyChecks::CheckAvatar();
    MixpanelWrapper::I().RegisterForNotifications();
    // Hidden before CheckUserWins is asked, so a guest or unverified player is left without the
    // button.
    SetActiveWinButton(false);
    if (hasAccount) CheckUserWins();

    // The arcade tab is shown first whatever the final tab, because only that starts WaitForInit,
    // and without it the loader would stay. The real choice follows once InitTabs has been called.
    SetTabIndex(kArcadeTab);
    InitTabs();
    SetTabIndex(TakeDefaultTab());
    AudioWrapper::I().PlaySfx("load");
    if (hasAccount) LobbyChecks::ForceUpdateMixpanelData();
}

Task<> LobbyScreen::ShowHeldLobbyWhile(Task<> refresh) {
    co_await RealSeconds(kSlowRefreshSeconds);
    // Without the server the refresh takes a whole time-out: meanwhile the lobby is as the player left it.
    if (!refresh.IsRunning() || !IsActiveAndEnabled() || GamesparksConfigUpdater::I().UserDataJson().empty()) co_return;
    InitTabs();
    // ShowTab starts no WaitForInit, so the loader stays up, and DefaultTab leaves the
    // private-game flag for StartUp to take.
    ShowTab(DefaultTab());
}

void LobbyScreen::InitTabs() {
    SetCopyWexorsForFeed();
    SetCopyWexorsForStore();
    // Must precede the Init calls, whose callbacks report to scrolls through OnTabInited.
    scrolls.Rebuild(static_cast<int>(tabs.size()));
    for (int i = 0; i < std::ssize(tabs); ++i) {
        // The index is captured by value, as the callback may come after the loop has ended.
        TabAt<ILobbyTab>(i).Init([this, i](ILobbyTab&) { OnTabInited(i); });
    }
}

void LobbyScreen::OnTabInited(int index) {
    ++initedTabs;
    scrolls.OnBuilt(index, *tabs[index]);
    Log::Info("OnTabInited, tab: {}", tabs[index]->Name());
}

// Waits until a signed-in player's data and the tabs are there, looking every 0.1 seconds, then
// one second more for things to settle. For a guest IsLogin is false, so only the tabs count.
Task<> LobbyScreen::WaitForInit() {
    UserData& user = UserData::I();
    user.ReloadUser();
    while ((user.IsLogin() && !user.IsUserLoggedIn()) || !Inited()) co_await RealSeconds(kPollSeconds);
    Service<Trace>().Mark(Trace::Step::WaitBegun, "lobby");
    co_await RealSeconds(kSettleSeconds);
    Service<Trace>().Mark(Trace::Step::WaitEnded, "lobby");

    if (user.IsLogin()) {
        // The warning does not end the wait: the lobby is still made ready beneath it.
        if (user.CurrentUser().IsSuspended()) Windows::OpenModal(WindowNames::kSuspendWarningPanel);
        // Every sign-in stores this, so a token without it is stale.
        if (!Service<Preferences>().HasKey("device_id")) {
            user.ResetUser();
            // Returns before UpdateUI and before the loader is lifted, so the stale session never
            // gets a usable lobby.
            co_return TransitionManager::I().LoadStartLoaderScreen();
        }
    }
    // Done under the loader, so that the player does not see the screen change as it is filled.
    UpdateUI();
    SetActiveLoader(false);
    Service<Trace>().Mark(Trace::Step::TakesInput, "LobbyScreen ready");  // Its loader held the touches until now.
}

void LobbyScreen::OnNewMessagesCountChanged(int count) {
    ShowCountBadge(*newMessageCountText, count);
}

void LobbyScreen::OnGamesparkspurchaseSuccess(const GSDataResponse& reply) {
    GamesparksManager::I().TryUpdateUserInfosFromResponse(reply.json, reply.order);
    // Reads the currency that the purchase paid out. The comparison is in lower case, so the
    // reply's spelling does not matter; a purchase of something else only renews the play buttons,
    // after the player state has been taken in.
    const std::string currency = Json::Parse(reply.json)["purchasedItem"]["output"]["currency"].AsString();
    if (Strings::ToLower(currency) == GamesparksCurrencyHelper::kExtraLifeCode) UpdateExtraLives();
    CheckCompetitionPlayButtonsStatus();
}

}  // namespace zelto
