#include "app/rewards/bonuses/ClaimTimeBonusPanel.h"

#include "app/lobby/TopBar.h"
#include "app/rewards/items/ArcadeCurrencyItem.h"
#include "content/sound/AudioWrapper.h"
#include "platform/widgets/Button.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/effects/FXCurrency.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr float kIconSpeed = 2000;
constexpr float kIconSizeAtStart = 85;
constexpr float kIconSizeAtBar = 65;
constexpr float kSecondsPerReward = 1;

}  // namespace

void ClaimTimeBonusPanel::Describe(Fields<ClaimTimeBonusPanel>& layout) {
    layout.Required("winItemContent", &ClaimTimeBonusPanel::winItemContent);
    layout.Required("winItemTemplate", &ClaimTimeBonusPanel::winItemTemplate);
    layout.Required("fxCurrencyParent", &ClaimTimeBonusPanel::fxCurrencyParent);
    layout.Required("fxCurrencyPrefab", &ClaimTimeBonusPanel::fxCurrencyPrefab);
    layout.Required("buttonClaim", &ClaimTimeBonusPanel::buttonClaim);
    layout.Handler("OnButtonOKClick", &ClaimTimeBonusPanel::OnButtonOKClick);
}

void ClaimTimeBonusPanel::Show(const std::string& json) {
    const auto panel = Windows::Get<ClaimTimeBonusPanel>(WindowNames::kClaimTimeBonusPanel);
    if (!panel) return;
    panel->Init(json);
    Windows::OpenModal(WindowNames::kClaimTimeBonusPanel);
}

void ClaimTimeBonusPanel::Init(std::string json) {
    userInfosJson = std::move(json);
    stateRevision = GamesparksConfigUpdater::I().PlayerStateRevision();
}

void ClaimTimeBonusPanel::OnEnable() {
    AudioWrapper::I().PlaySfx("enter");
    buttonClaim->SetInteractable(true);
    winItemContent->DestroyChildren();
    for (const Json& reward : Json::Parse(userInfosJson)["rewards"].Items()) {
        const int amount = reward["currencyAmount"].AsInt();
        if (amount <= 0) continue;
        winItemTemplate.Instantiate<ArcadeCurrencyItem>(*winItemContent)
            .Init(reward["currencyCode"].AsString(), amount);
    }
    // Shown anew, the bar counts down to the next bonus.
    TopBar::Find()->SetActive(false);
    TopBar::ShowAbove(GetNode());
}

void ClaimTimeBonusPanel::OnButtonOKClick() {
    AudioWrapper::I().PlaySfx("collect");
    buttonClaim->SetInteractable(false);
    IEAnimation();
}

Routine ClaimTimeBonusPanel::IEAnimation() {
    const std::vector<Json> rewards =
        GamesparksConfigUpdater::I()
            .Document(GamesparksConfigUpdater::Kind::BonusTimer)["bonusTimerConfig"]["rewards"]
            .Items();
    for (const Json& reward : rewards) {
        if (FlyToTopBar(reward["currencyCode"].AsString(), reward["currencyAmount"].AsInt())) {
            co_await Seconds(kSecondsPerReward);
        }
    }
    TakePlayerState();
    Windows::Close(WindowNames::kClaimTimeBonusPanel);
}

Node* ClaimTimeBonusPanel::GetWinItem(const std::string& currency) const {
    for (const auto* row : winItemContent->GetComponentsInChildren<ArcadeCurrencyItem>()) {
        if (row->currency == currency) return &row->GetNode();
    }
    return nullptr;
}

bool ClaimTimeBonusPanel::FlyToTopBar(const std::string& currency, int amount) {
    const Ref<TopBar> topBar = TopBar::Find();
    const Node* row = GetWinItem(currency);
    int shown = 0;
    if (!row || !topBar->TryGetValueByCurrencyName(currency, shown)) return false;

    Node& effect = fxCurrencyPrefab.Instantiate(*fxCurrencyParent);
    auto& stream = *effect.GetComponentInChildren<FXCurrencySimple>();
    stream.GetNode().SetPosition(row->Position());
    stream.GetComponent<FXCurrencyTexture>()->SetCurrencyTexture(currency);
    stream.Play(amount, kIconSpeed, topBar->GetCurrencyWorldPosition(currency), kIconSizeAtStart, kIconSizeAtBar, {},
                [&effect] { effect.Destroy(); });
    return true;
}

void ClaimTimeBonusPanel::TakePlayerState() {
    auto* config = GamesparksConfigUpdater::IfInited();
    if (config && config->PlayerStateRevision() == stateRevision) config->SetUserDataJson(userInfosJson);
}

}  // namespace zelto
