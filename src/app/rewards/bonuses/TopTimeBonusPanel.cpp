#include "app/rewards/bonuses/TopTimeBonusPanel.h"

#include "app/common/TimeBonusCollectorController.h"
#include "app/paid/TimeBonusClaim.h"
#include "app/rewards/bonuses/ClaimTimeBonusPanel.h"
#include "app/rewards/bonuses/ExplanationPanels.h"
#include "foundation/Localization.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr int kUnlockLevel = 2;

}  // namespace

void TopTimeBonusPanel::Describe(Fields<TopTimeBonusPanel>& layout) {
    layout.Required("container", &TopTimeBonusPanel::container);
    layout.Optional("btnClaim", &TopTimeBonusPanel::btnClaim);
    layout.Optional("timerValue", &TopTimeBonusPanel::timerValue);
    layout.Optional("showOnlyIfReady", &TopTimeBonusPanel::showOnlyIfReady);
    layout.Optional("timerEnabled", &TopTimeBonusPanel::timerEnabled);
    layout.Handler("OnClaim_Click", &TopTimeBonusPanel::OnClaim_Click);
}

bool TopTimeBonusPanel::IsUnlocked() {
    return UserData::I().lastArcadeLevel >= kUnlockLevel;
}

void TopTimeBonusPanel::SetForceDisable(bool value) {
    forceDisable = value;
    UpdateContainerActive();
}

void TopTimeBonusPanel::OnEnable() {
    TimeBonusCollectorController::I().onBonusTimerClaimed.Subscribe(this, &TopTimeBonusPanel::StartTimer);
    GamesparksConfigUpdater::I().onUserDataUpdate.Subscribe(this, &TopTimeBonusPanel::UpdateContainerActive);
    StartTimer();
}

void TopTimeBonusPanel::OnDisable() {
    if (auto* collector = TimeBonusCollectorController::IfInited()) collector->onBonusTimerClaimed.Unsubscribe(this);
    if (auto* config = GamesparksConfigUpdater::IfInited()) config->onUserDataUpdate.Unsubscribe(this);
}

void TopTimeBonusPanel::UpdateContainerActive() {
    const TimeBonusCollectorController& collector = TimeBonusCollectorController::I();
    container->SetActive(!forceDisable && !collector.IsWalletFull() && (!showOnlyIfReady || collector.IsReady()));
}

void TopTimeBonusPanel::StartTimer() {
    UpdateContainerActive();
    StopAllRoutines();
    if (timerEnabled && IsActiveAndEnabled()) UpdateTimer();
}

Routine TopTimeBonusPanel::UpdateTimer() {
    const TimeBonusCollectorController& collector = TimeBonusCollectorController::I();
    co_await Until([&collector] { return collector.IsInited(); });
    for (double beat = Time::ExactRealNow(); !collector.IsReady();) {
        if (timerValue) timerValue->SetText(collector.TimeLeftText());
        co_await NextBeat(beat, 1);
    }
    co_await NextFrame();
    UpdateContainerActive();
    if (timerValue) timerValue->SetText(Localization::GetString("lbl_time_bonus_ready"));
}

Task<> TopTimeBonusPanel::OnClaim_Click() {
    Windows::Close(WindowNames::kUnlockTokenCollectorPopOver);
    if (timerValue && !TimeBonusCollectorController::I().IsReady()) {
        Windows::Get<ExplanationTokenBoxPanel>(WindowNames::kExplanationTokenBoxPanel)->Init(timerValue->Text());
        co_return Windows::OpenModal(WindowNames::kExplanationTokenBoxPanel);
    }
    if (btnClaim) btnClaim->SetInteractable(false);
    const Task<> claim = TimeBonusClaim::Claim(&ClaimTimeBonusPanel::Show);
    co_await Until([&claim] { return !claim.IsRunning(); });  // However it ends.
    if (btnClaim) btnClaim->SetInteractable(true);
}

}  // namespace zelto
