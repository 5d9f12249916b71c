#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/lobby/TabScrolls.h"
#include "platform/core/DateTime.h"
#include "platform/layout/Fields.h"

namespace zelto {

class ArcadeTab;
class ArcadeTournamentTab;
class FeedTab;
class ILobbyTab;
class Label;
class LobbyTabButton;
class NewMessageBanner;
class ParticleSystem;
class PrizeAppearAnimation;
class RawImage;
class StoreTab;
class TopTimeBonusPanel;
class WinNotificationButton;

/// The app's main menu: five tabs, and the notices around them.
///
/// Whenever it is enabled it refreshes the backend's configuration, builds its tabs anew and shows that of the last
/// run. Once the player and the tabs are ready it drops its spinner and opens at most one pop-up.
class LobbyScreen final : public Component {
public:
    static constexpr int kArcadeTab = 0, kFeedTab = 1, kStoreTab = 2, kProfileTab = 3, kTournamentsTab = 4;

    static void Describe(Fields<LobbyScreen>& layout);
    /// The scene's lobby, open or not. It tests false in a scene that has none.
    static Ref<LobbyScreen> Find();
    /// Answers whether the player is unverified, and then opens the window that asks them to verify.
    static bool AskToVerify();

    /// Asks for a tab. Only the arcade and the store are open to an unverified player. The feed and the tournaments
    /// both lead to the tournaments if there are any, else to the feed if it has a game, else nowhere.
    void OnClickTab(int index);
    /// Without those rules.
    void OnClickTab(int index, bool /*resetWexor*/) { SetTabIndex(index); }
    int TabIndex() const { return tabIndex; }
    /// Showing the arcade reloads the player, and ends in another choice of pop-up in place of any still to come.
    void SetTabIndex(int index);
    /// Brings the lobby to the front, showing the store, whose close control then runs `onClose`.
    void VisitStore(std::function<void()> onClose);

    /// True once every tab has reported.
    bool Inited() const { return initedTabs >= static_cast<int>(tabs.size()); }
    bool IsLoading() const { return loader->IsActive(); }
    void SetActiveLoader(bool value) { loader->SetActive(value); }
    void ManualySetActiveTimeBonusPanel(bool active);
    /// Whether the free-token strip belongs on the lobby as it is now: on the arcade tab, once unlocked.
    bool OffersTimeBonus() const;

    ArcadeTab& GetArcadeTab() const;
    FeedTab& GetFeedTab() const;
    StoreTab& GetStoreTab() const;
    ArcadeTournamentTab& GetTournamentTab() const;
    const Ref<PrizeAppearAnimation>& GetPrizeAppearAnimation() const { return prizeAppearAnimation; }
    const Ref<PrizeAppearAnimation>& PrizeAppearAnimationForBackpack() const { return prizeAppearAnimationForBackpack; }

    /// These hand the tab a deep copy of the catalogue's list.
    void SetCopyWexorsForFeed();
    void SetCopyWexorsForStore();
    void CheckCompetitionPlayButtonsStatus();
    /// Fetches the count of extra lives, and celebrates if it has grown.
    Task<> UpdateExtraLives();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppFocus(bool focused) override;

    template <class Tab>
    Tab& TabAt(int index) const;
    /// Without the pop-up choice that showing the arcade ends in.
    void ShowTab(int index);
    Task<> StartUp();
    /// Builds the tabs from the configuration held, if the refresh keeps the player waiting.
    Task<> ShowHeldLobbyWhile(Task<> refresh);
    void InitTabs();
    void OnTabInited(int index);
    Task<> WaitForInit();
    void OnNewMessagesCountChanged(int count);
    void OnGamesparkspurchaseSuccess(const std::string& reply);
    void OnButtonCompeteClicked();

    // Notices and pop-ups, in LobbyScreenNotices.cpp.
    void UpdateUI();
    /// The pass's last choices: the rate-us counter, then the bonuses, and when neither opened a window, the lobby's
    /// own messages.
    Task<> OfferBonusOrNotice();
    /// Says why the last run ended early, if it did; answers whether it did.
    static bool TellRunEnd();
    /// Drops the kept entries that closed unused, and tells the player that they are not refunded.
    static bool TellClosedEntries();
    void ShowExtraLives(int count);
    Task<> CheckUserExtraLifes(int previous);
    Task<> CheckUserWins();
    void SetActiveWinButton(bool value, const std::string& id = {});
    void OnButtonCloseExtraNotif();
    void OnButtonCloseWinNotif();
    void OnButtonClaimPrizeClicked();

    /// In the order of their indexes.
    std::vector<Ref<Node>> tabs;
    std::vector<Ref<LobbyTabButton>> tabButtons;
    Ref<Node> loader, extraNotification, privateGameBlock, unverifiedUserNotification;
    Ref<TopTimeBonusPanel> topTimeBonusPanel;
    Ref<NewMessageBanner> newMessageBanner;
    Ref<Label> newMessageCountText;
    std::vector<Ref<Label>> extraLivesText;
    Ref<ParticleSystem> extraLifeFX;
    Ref<WinNotificationButton> userWinButton;
    Ref<Label> winText;
    Ref<RawImage> profileBackground;
    Ref<PrizeAppearAnimation> prizeAppearAnimation, prizeAppearAnimationForBackpack;

    TabScrolls scrolls;
    Task<> startUp, initWait;
    int tabIndex = kArcadeTab;
    int initedTabs = 0;
    DateTime timeFocusLose;
};

}  // namespace zelto
