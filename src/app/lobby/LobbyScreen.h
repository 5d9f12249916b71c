#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/common/Lobby.h"
#include "app/lobby/TabScrolls.h"
#include "platform/core/DateTime.h"
#include "platform/layout/Fields.h"
#include "server/backend/GSDataResponse.h"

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
class LobbyScreen final : public Lobby {
public:
    static void Describe(Fields<LobbyScreen>& layout);
    /// The scene's lobby, open or not. It tests false in a scene that has none.
    static Ref<LobbyScreen> Find();

    void OnClickTab(int index) override;
    /// Without those rules.
    void OnClickTab(int index, bool /*resetWexor*/) { SetTabIndex(index); }
    int TabIndex() const { return tabIndex; }
    /// Showing the arcade reloads the player, and ends in another choice of pop-up in place of any still to come.
    void SetTabIndex(int index);
    void VisitStore(std::function<void()> onClose) override;

    /// True once every tab has reported.
    bool Inited() const { return initedTabs >= static_cast<int>(tabs.size()); }
    bool IsLoading() const override { return loader->IsActive(); }
    void SetActiveLoader(bool value) { loader->SetActive(value); }
    void ManualySetActiveTimeBonusPanel(bool active);
    bool OffersTimeBonus() const override;

    ArcadeTab& GetArcadeTab() const;
    FeedTab& GetFeedTab() const;
    StoreTab& GetStoreTab() const;
    ArcadeTournamentTab& GetTournamentTab() const;
    const Ref<PrizeAppearAnimation>& GetPrizeAppearAnimation() const override { return prizeAppearAnimation; }
    const Ref<PrizeAppearAnimation>& PrizeAppearAnimationForBackpack() const override {
        return prizeAppearAnimationForBackpack;
    }
    SpritePtr FeedHeaderSprite(const std::string& url) const override;

    /// Hands the feed a deep copy of the catalogue's list.
    void SetCopyWexorsForFeed();
    void SetCopyWexorsForStore() override;
    void CheckCompetitionPlayButtonsStatus();
    Task<> UpdateExtraLives() override;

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
    void OnGamesparkspurchaseSuccess(const GSDataResponse& reply);
    void OnButtonCompeteClicked();

    // Notices and pop-ups, in LobbyScreenNotices.cpp.
    void UpdateUI();
    /// The pass's last choices: the rate-us counter, then the bonuses, and when neither opened a window, the lobby's
    /// own messages.
    Task<> OfferBonusOrNotice();
    /// Says why the last run ended early, if it did, or else what failed as the player left the play scene; answers
    /// whether it said anything.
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
