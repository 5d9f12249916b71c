/*
 * Lists the rewards of a claim's reply, then flies them to the top bar when the player presses the
 * button. `Show` stores the reply and its order before it opens the window, since `OnEnable`
 * builds the rows from them. The same reply is handed over as player state after the flight, or in
 * `OnDisable` if the window goes away sooner.
 */
#include "app/rewards/bonuses/ClaimTimeBonusPanel.h"

#include "app/common/ArcadeCurrencyItem.h"
#include "app/rewards/TopBar.h"
#include "app/rewards/items/Payout.h"
#include "content/sound/AudioWrapper.h"
#include "platform/widgets/Button.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {

void ClaimTimeBonusPanel::Describe(Fields<ClaimTimeBonusPanel>& layout) {
    layout.Required("winItemContent", &ClaimTimeBonusPanel::winItemContent);
    layout.Required("winItemTemplate", &ClaimTimeBonusPanel::winItemTemplate);
    layout.Required("fxCurrencyParent", &ClaimTimeBonusPanel::fxCurrencyParent);
    layout.Required("fxCurrencyPrefab", &ClaimTimeBonusPanel::fxCurrencyPrefab);
    layout.Required("buttonClaim", &ClaimTimeBonusPanel::buttonClaim);
    layout.Handler("OnButtonOKClick", &ClaimTimeBonusPanel::OnButtonOKClick);
}

void ClaimTimeBonusPanel::Show(const std::string& json, int order) {
    const auto panel = Windows::Get<ClaimTimeBonusPanel>(WindowNames::kClaimTimeBonusPanel);
    if (!panel) return;
    panel->Init(json, order);
    Windows::OpenModal(WindowNames::kClaimTimeBonusPanel);
}

void ClaimTimeBonusPanel::Init(std::string json, int order) {
    userInfosJson = std::move(json);
    stateOrder = order;
}

void ClaimTimeBonusPanel::OnEnable() {
    AudioWrapper::I().PlaySfx("enter");
    // The last claim shown in this window left the button disabled.
    buttonClaim->SetInteractable(true);
    winItemContent->DestroyChildren();
    for (const Json& reward : Json::Parse(userInfosJson)["rewards"].Items()) {
        const int amount = reward["currencyAmount"].AsInt();
        // Without a row, `GetWinItem` finds nothing for this currency and `IEAnimation` passes it
        // over.
        if (amount <= 0) continue;
        winItemTemplate.Instantiate<ArcadeCurrencyItem>(*winItemContent)
            .Init(reward["currencyCode"].AsString(), amount);
    }
    // Shown anew, the bar counts down to the next bonus.
    TopBar::Hide();
    TopBar::LiftAbove(GetNode());
}

void ClaimTimeBonusPanel::OnButtonOKClick() {
    AudioWrapper::I().PlaySfx("collect");
    // A second press would start a second flight of the same rewards.
    buttonClaim->SetInteractable(false);
    IEAnimation();
}

Routine ClaimTimeBonusPanel::IEAnimation() {
    // The routine waits between rewards, so it goes through a list of its own.
    const std::vector<Json> rewards =
        GamesparksConfigUpdater::I()
            .Document(GamesparksConfigUpdater::Kind::BonusTimer)["bonusTimerConfig"]["rewards"]
            .Items();
    for (const Json& reward : rewards) {
        const std::string currency = reward["currencyCode"].AsString();
        const auto payout = Payout::CreateForShow(currency, reward["currencyAmount"].AsInt());
        const Node* row = GetWinItem(currency);
        if (!payout || !row) continue;
        payout->Stream(fxCurrencyPrefab, *fxCurrencyParent, row->Position());
        // The wait follows each payout, the last one too: with two of them the window stays for
        // two waits before it closes.
        co_await Seconds(Payout::kSecondsApart);
    }
    TakePlayerState();
    // `Lower` is passed along to run once the window has closed, because `OnEnable` lifted the bar
    // above it.
    Windows::Close(WindowNames::kClaimTimeBonusPanel, TopBar::Lower);
}

// The first row of that currency is taken, so two rewards in one currency would fly from the same
// place.
Node* ClaimTimeBonusPanel::GetWinItem(const std::string& currency) const {
    for (const auto* row : winItemContent->GetComponentsInChildren<ArcadeCurrencyItem>()) {
        if (row->currency == currency) return &row->GetNode();
    }
    return nullptr;
}

void ClaimTimeBonusPanel::TakePlayerState() {
    auto* config = GamesparksConfigUpdater::IfInited();
    // `OnDisable` also leads here, when the updater may be absent; the state is then not handed
    // over.
    if (config) config->TakePlayerState(userInfosJson, stateOrder);
}

}  // namespace zelto
