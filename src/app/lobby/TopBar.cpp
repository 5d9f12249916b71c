/*
 * Shows the player's level, XP progress, tokens and tickets, with a countdown to the token bonus,
 * and keeps the bar stacked right above whichever window needs it. The figures are read from
 * GamesparksConfigUpdater on enabling and again at each user data update, which overwrites
 * whatever the setters had put there. The static methods look the bar up by window name and do
 * nothing when there is none. The buttons lead to the store, the XP explanation and the backpack.
 */
#include "app/lobby/TopBar.h"

#include "app/lobby/CountBadge.h"
#include "app/lobby/LobbyScreen.h"
#include "app/rewards/bonuses/TimeBonusCollectorController.h"
#include "app/rewards/prizes/BackpackPrizeUtils.h"
#include "app/rewards/prizes/BackpackScreen.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "foundation/TextUtils.h"
#include "platform/core/Format.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Image.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using GamesparksCurrencyHelper::kTicketCode;
using GamesparksCurrencyHelper::kTokenCode;
using GamesparksCurrencyHelper::kXpCode;

// Called before a lobby tab is chosen, so that the tab does not come up behind one of these
// windows.
void CloseWindowsOverLobby() {
    for (const char* name : {WindowNames::kArcadeLeaderboardScreen, WindowNames::kStageViewScreen,
                             WindowNames::kLeaderboardScreen, WindowNames::kFakeChatScreen}) {
        Windows::CloseAtOnce(name);
    }
}

// A full wallet is told ahead of everything else, even when the bonus is ready. The text is empty
// only when the bonus is ready and there is room for it.
std::string CollectorText(const TimeBonusCollectorController& collector) {
    if (collector.IsWalletFull()) return Localization::GetString("lbl_tokens_full");
    return collector.IsReady() ? "" : collector.TimeLeftText();
}

}  // namespace

void TopBar::Describe(Fields<TopBar>& layout) {
    layout.Required("newPrizeCountText", &TopBar::newPrizeCountText);
    layout.Required("lvlText", &TopBar::lvlText);
    layout.Required("lvlProgressBarImage", &TopBar::lvlProgressBarImage);
    layout.Required("tokensText", &TopBar::tokensText);
    layout.Required("ticketsText", &TopBar::ticketsText);
    layout.Required("tokensImage", &TopBar::tokensImage);
    layout.Required("ticketsImage", &TopBar::ticketsImage);
    layout.Required("timerValue", &TopBar::timerValue);
    layout.Required("flights", &TopBar::flights);
    layout.Handler("OnButtonGetMoreClicked", &TopBar::OnButtonGetMoreClicked);
    layout.Handler("OnButtonXPClicked", &TopBar::OnButtonXPClicked);
    layout.Handler("OnButtonBackpackClicked", &TopBar::OnButtonBackpackClicked);
}

Ref<TopBar> TopBar::Find() {
    return Windows::Get<TopBar>(WindowNames::kTopBar);
}

// Makes the window the bar's host, the place to which Lower returns it. LiftAbove alone leaves the
// host as it was, so a window that borrows the bar for a while uses LiftAbove and then Lower.
void TopBar::ShowAbove(Node& window) {
    if (const Ref<TopBar> bar = Find()) bar->host = window;
    LiftAbove(window);
}

void TopBar::LiftAbove(Node& window) {
    const Ref<TopBar> bar = Find();
    if (!bar) return;
    bar->PlaceAbove(window);
    bar->SetActive(true);
}

// Does nothing while no host is set. The bar's visibility is left as it is.
void TopBar::Lower() {
    if (const Ref<TopBar> bar = Find(); bar && bar->host) bar->PlaceAbove(*bar->host);
}

void TopBar::PlaceAbove(const Node& window) {
    // From the end, so that its leaving does not move the window's place.
    GetNode().SetAsLastSibling();
    // With the order bar, A, window, B, the bar's leaving moves the window from 2 to 1, and the
    // bar goes to 2, between window and B. An index read beforehand would give 3 and put the bar
    // above B as well. This holds only for a window that shares the bar's parent.
    GetNode().SetSiblingIndex(window.SiblingIndex() + 1);
}

void TopBar::Hide() {
    if (const Ref<TopBar> bar = Find()) bar->SetActive(false);
}

// The backpack can be opened from the bar, so it is closed along with it.
void TopBar::HideForRun() {
    Hide();
    Windows::CloseForwards(WindowNames::kBackpackScreen);
}

void TopBar::SetLevel(int value) {
    level = value;
    lvlText->SetText(ToText(level));
}

float TopBar::LevelProgress() const {
    return lvlProgressBarImage->FillAmount();
}

void TopBar::SetLevelProgress(float value) {
    lvlProgressBarImage->SetFillAmount(value);
}

// The cap is read at each call, so a changed cap shows only when the tokens are next set.
void TopBar::SetTokens(int value) {
    tokensCount = value;
    const int cap = TimeBonusCollectorController::I().bonusCollectorCap;
    tokensText->SetText(TextUtils::ToBigNumberText(value) + " / " + TextUtils::ToBigNumberText(cap));
}

void TopBar::SetTickets(int value) {
    ticketsCount = value;
    ticketsText->SetText(TextUtils::ToBigNumberText(value));
}

void TopBar::UpdateUserValues() {
    const GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    const Json xp = config.UserInfos()["xpInfos"];
    const float delta = xp["currentLevelDeltaXP"].AsFloat();
    SetLevel(xp["level"].AsInt());
    // The share of the current level already earned: 30 XP of a delta of 120 fills a quarter of
    // the bar. A delta of 0, which is also what missing data would give, leaves the bar empty
    // instead of dividing by zero.
    SetLevelProgress(delta == 0 ? 0 : xp["nbrOfXpsInThatLevel"].AsFloat() / delta);
    SetTokens(config.GetCurrencyAmount(kTokenCode));
    SetTickets(config.GetCurrencyAmount(kTicketCode));
}

Vec3 TopBar::WorldLvlPosition() const {
    return lvlText->GetNode().Position();
}

Vec3 TopBar::WorldTokensPosition() const {
    return tokensImage->GetNode().Position();
}

Vec3 TopBar::WorldTicketsPosition() const {
    return ticketsImage->GetNode().Position();
}

// An unknown currency gives the world's origin, which a caller cannot tell from a real position.
Vec3 TopBar::GetCurrencyWorldPosition(std::string_view currency) const {
    if (currency == kXpCode) return WorldLvlPosition();
    if (currency == kTokenCode) return WorldTokensPosition();
    if (currency == kTicketCode) return WorldTicketsPosition();
    return Vec3(0);
}

// Only tokens and tickets have a count here. For any other currency, XP included, the value is set
// to 0 and the answer is false.
bool TopBar::TryGetValueByCurrencyName(std::string_view currency, int& value) const {
    value = currency == kTokenCode ? tokensCount : currency == kTicketCode ? ticketsCount : 0;
    return currency == kTokenCode || currency == kTicketCode;
}

// Changes what is shown and what TryGetValueByCurrencyName answers, but not the configuration, so
// the next UpdateUserValues replaces it. Other currencies are ignored.
void TopBar::ForceSetValueByCurrencyName(std::string_view currency, int count) {
    if (currency == kTokenCode) SetTokens(count);
    if (currency == kTicketCode) SetTickets(count);
}

void TopBar::OnEnable() {
    // The flag keeps the figures already on the bar through one enabling. OnDisable clears it, so
    // it has to be set again for each such showing, and a user data update still overwrites the
    // figures.
    if (!noUpdateOnEnable) UpdateUserValues();
    GamesparksConfigUpdater::I().onUserDataUpdate.Subscribe(this, &TopBar::UpdateUserValues);
    BackpackPrizeUtils::I().onNewPrizeCountChanged.Subscribe(this, &TopBar::OnNewPrizeCountChanged);
    // The count may have changed while the bar was not subscribed, so it is read once here.
    OnNewPrizeCountChanged();
    CountDownToCollector();
}

void TopBar::OnDisable() {
    noUpdateOnEnable = false;
    flights->DestroyChildren();
    if (auto* config = GamesparksConfigUpdater::IfInited()) config->onUserDataUpdate.Unsubscribe(this);
    BackpackPrizeUtils::I().onNewPrizeCountChanged.Unsubscribe(this);
}

void TopBar::OnNewPrizeCountChanged() {
    ShowCountBadge(*newPrizeCountText, static_cast<int>(BackpackPrizeUtils::I().NewPrizes().size()));
}

Routine TopBar::CountDownToCollector() {
    const TimeBonusCollectorController& collector = TimeBonusCollectorController::I();
    timerValue->SetText("");
    co_await Until([&collector] { return collector.IsInited(); });
    for (double beat = Time::ExactRealNow();;) {
        // Written before readiness is tested, so that the last pass replaces the remaining time
        // with an empty text, or with the notice of a full wallet, before the routine ends.
        timerValue->SetText(CollectorText(collector));
        if (collector.IsReady()) co_return;
        co_await NextBeat(beat, 1);
    }
}

void TopBar::OnButtonGetMoreClicked() {
    const Ref<LobbyScreen> lobby = LobbyScreen::Find();
    // Outside the lobby there is no store tab to go to, and when AskToVerify answers true the tap
    // goes no further.
    if (!lobby || LobbyScreen::AskToVerify()) return;
    CloseWindowsOverLobby();
    AudioWrapper::I().PlaySfx("tap");
    lobby->OnClickTab(LobbyScreen::kStoreTab);
}

void TopBar::OnButtonXPClicked() {
    if (LobbyScreen::Find()) Windows::OpenModal(WindowNames::kExplanationXPPanel);
}

void TopBar::OnButtonBackpackClicked() {
    // The backpack opens with or without a lobby. Where there is one, it is first brought to the
    // arcade tab, which is then what lies beneath the backpack.
    if (const Ref<LobbyScreen> lobby = LobbyScreen::Find()) {
        CloseWindowsOverLobby();
        lobby->OnClickTab(LobbyScreen::kArcadeTab);
    }
    Windows::Get<BackpackScreen>(WindowNames::kBackpackScreen)->Init();
    Windows::Open(WindowNames::kBackpackScreen);
}

}  // namespace zelto
