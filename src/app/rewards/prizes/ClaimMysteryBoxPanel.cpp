/*
 * Leads the player through a bought box with one button and two flags. `Init` stores and reports
 * the contents, and `OnEnable` plays the entrance while the button is locked. The first press sets
 * `boxOpened` and plays the opening clip, during which `OnTimeToShowBonusIcons` fills the rows
 * from what `Init` stored. The second press sets `collected` and closes the window, and
 * `OnDisable` then hands the prizes to the backpack animation. `waiting` holds the routine that
 * unlocks the button in the current stage.
 */
#include "app/rewards/prizes/ClaimMysteryBoxPanel.h"

#include "app/common/ArcadeCurrencyItem.h"
#include "app/common/BackpackPrizeUtils.h"
#include "app/rewards/celebrations/PrizeSetCompleteScreen.h"
#include "app/rewards/items/ArcadeItemUtils.h"
#include "app/rewards/prizes/PrizeAppearAnimation.h"
#include "app/rewards/prizes/PrizeItem.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ClipPlayer.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr char kAppearClip[] = "GatchaBox_Appear";
constexpr char kShakeClip[] = "GatchaBox_Shake";
constexpr char kOpenClip[] = "GatchaBox_Open";
constexpr char kRevealLabelClip[] = "GatchaBox_RevealLabel";

constexpr float kSecondsBetweenShakes = 3;
constexpr float kSecondsPerReward = 1.2f;
constexpr float kLightDegreesPerSecond = 200;
constexpr float kAnimationStartSeconds = 0.01f;

/// Outlives the window, and gives up if the scene ends.
Task<> WaitForPrizeAppearAnimation(Ref<PrizeAppearAnimation> animation) {
    // `AnimationIsPlaying` is false until `StartPlayAnimation` has added its items, so without
    // this pause the loop could end before the first prize shows.
    co_await Seconds(kAnimationStartSeconds);
    while (animation && animation->AnimationIsPlaying()) co_await NextFrame();
    const std::optional<Json> prizeSet = BackpackPrizeUtils::I().FindNowCompletedPrizeSet();
    // The loop also ends when the animation has gone, so that is told apart here from a
    // presentation that ran to its end.
    if (!animation || !prizeSet) co_return;
    Windows::Get<PrizeSetCompleteScreen>(WindowNames::kPrizeSetCompleteScreen)->Init(*prizeSet);
    Windows::Open(WindowNames::kPrizeSetCompleteScreen);
}

}  // namespace

// The strings are the names the layout uses, so renaming a handler here means renaming it there
// too.
void ClaimMysteryBoxPanel::Describe(Fields<ClaimMysteryBoxPanel>& layout) {
    using Self = ClaimMysteryBoxPanel;
    layout.Required("particles", &Self::particles);
    layout.Required("particlesTransform", &Self::particlesTransform);
    layout.Required("animComponent", &Self::animComponent);
    layout.Required("winItemContent", &Self::winItemContent);
    layout.Required("winItemTemplate", &Self::winItemTemplate);
    layout.Required("winItemPrizeTemplate", &Self::winItemPrizeTemplate);
    layout.Required("buttonContinue", &Self::buttonContinue);
    layout.Handler("OnButtonOKClick", &Self::OnButtonOKClick);
    layout.Handler("OnTimeToShowBonusIcons", &Self::OnTimeToShowBonusIcons);
    layout.Handler("PlaySfx", &Self::PlaySfx);
}

// Keeps the order of first appearance. Entries a, b, a without amounts become a with 2 and b with
// 1: the first a is stored with the default 1, and its repeat adds one.
std::vector<Json> ClaimMysteryBoxPanel::MergePrizes(const Json& prizes) {
    std::vector<Json> merged;
    for (const Json& prize : prizes.Items()) {
        const auto isSame = [&prize](const Json& other) { return other["prizeRef"] == prize["prizeRef"]; };
        if (const auto earlier = std::ranges::find_if(merged, isSame); earlier != merged.end()) {
            earlier->Set("amount", (*earlier)["amount"].AsLong() + 1);
        } else {
            // The amount is set on a clone, so the stored prizes stay as they came; `OnDisable`
            // still passes them on unmerged.
            merged.push_back(prize.Clone().Set("amount", prize["amount"].AsInt(1)));
        }
    }
    return merged;
}

void ClaimMysteryBoxPanel::Init(const Json& rewards, const Json& prizeRewards, Ref<PrizeAppearAnimation> animation) {
    boxBonuses = rewards;
    boxPrizeBonuses = prizeRewards;
    prizeAppearAnimation = std::move(animation);
    for (const Json& reward : rewards.Items()) {
        MixpanelWrapper::I().OnGachaBoxRewardReceived(ArcadeItemUtils::GetCurrencyName(reward["currency"].AsString()),
                                                      reward["amount"].AsInt());
    }
    // Prizes are reported unmerged, so one that is in the box twice makes two reports.
    for (const Json& prize : prizeRewards.Items()) {
        MixpanelWrapper::I().OnGachaBoxRewardReceived(prize["prizeRef"].AsString(), prize["amount"].AsInt());
    }
}

// Puts the window back to its closed-box state, since the flag and the rows may be left from an
// earlier showing.
void ClaimMysteryBoxPanel::OnEnable() {
    PlaySfx("enter");
    buttonContinue->SetInteractable(false);
    boxOpened = false;
    winItemContent->DestroyChildren();
    animComponent->Play(kAppearClip);
    waiting = WaitForBoxAppear();
}

void ClaimMysteryBoxPanel::OnDisable() {
    // Only a collected box sends its prizes off. The exchange also resets the flag, so a later
    // closing without a collection does not replay them.
    if (!std::exchange(collected, false)) return;
    SetParticlesActive(false);
    if (!prizeAppearAnimation || !prizeAppearAnimation->IsActiveAndEnabled()) return;
    // The unmerged list goes in here, so a prize won twice flies twice although it had a single
    // row in the window.
    prizeAppearAnimation->StartPlayAnimation(boxPrizeBonuses);
    WaitForPrizeAppearAnimation(prizeAppearAnimation);
}

void ClaimMysteryBoxPanel::Update() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: a full turn takes
    // 360 / 200 = 1.8 seconds.
    particlesTransform->SetLocalAngle(particlesTransform->LocalAngle() + kLightDegreesPerSecond * Time::Delta());
}

void ClaimMysteryBoxPanel::OnButtonOKClick() {
    buttonContinue->SetInteractable(false);
    // The exchange returns the old value: false on the first press, which goes on to open the box,
    // and true on the second, which collects.
    if (std::exchange(boxOpened, true)) {
        PlaySfx("collect");
        // Must be set before the window closes, because `OnDisable` reads it.
        collected = true;
        return Windows::Close(WindowNames::kClaimMysteryBoxPanel);
    }
    PlaySfx("Open-tap");
    animComponent->Play(kOpenClip);
    // `WaitForBoxAppear` loops without end, so it has to be stopped here, or its shakes would go
    // on queueing up behind the opening clip.
    waiting.Stop();
    waiting = WaitForBoxOpen();
}

Routine ClaimMysteryBoxPanel::WaitForBoxAppear() {
    co_await Seconds(animComponent->Length(kAppearClip));
    buttonContinue->SetInteractable(true);
    for (;;) {
        co_await Seconds(kSecondsBetweenShakes);
        animComponent->PlayQueued(kShakeClip);
    }
}

Routine ClaimMysteryBoxPanel::WaitForBoxOpen() {
    co_await Seconds(animComponent->Length(kOpenClip));
    // The button waits for the clip and not for the rows. Collecting before the last row is there
    // loses no prize, since `OnDisable` works from `boxPrizeBonuses`.
    buttonContinue->SetInteractable(true);
}

// Currencies come first, then the merged prizes, each row followed by its pause. Two currencies
// and three prizes of which two are alike make 2 + 2 rows, so the label clip is queued after 4 x
// 1.2 = 4.8 seconds.
Routine ClaimMysteryBoxPanel::OnTimeToShowBonusIcons() {
    SetParticlesActive(true);
    for (const Json& reward : boxBonuses.Items()) {
        const int amount = reward["amount"].AsInt();
        // An empty reward gets neither a row nor a pause.
        if (amount <= 0) continue;
        winItemTemplate.Instantiate<ArcadeCurrencyItem>(*winItemContent).Init(reward["currency"].AsString(), amount);
        co_await Seconds(kSecondsPerReward);
    }
    for (const Json& prize : MergePrizes(boxPrizeBonuses)) {
        AddPrizeRow(prize);
        co_await Seconds(kSecondsPerReward);
    }
    animComponent->PlayQueued(kRevealLabelClip);
}

void ClaimMysteryBoxPanel::AddPrizeRow(const Json& prize) {
    const std::string prizeRef = prize["prizeRef"].AsString();
    auto& row = winItemPrizeTemplate.Instantiate<PrizeItem>(*winItemContent);
    row.Init(prize, Localization::GetString(prize["stringID"].AsString()), prize["amount"].AsInt());
    row.LoadIcon(prizeRef);
    row.SetFlagNewActive(BackpackPrizeUtils::I().IsNewPrize(prizeRef));
}

void ClaimMysteryBoxPanel::PlaySfx(const std::string& name) {
    AudioWrapper::I().PlaySfx(name);
}

void ClaimMysteryBoxPanel::SetParticlesActive(bool active) {
    for (const Ref<Node>& effect : particles) {
        if (effect) effect->SetActive(active);
    }
}

}  // namespace zelto
