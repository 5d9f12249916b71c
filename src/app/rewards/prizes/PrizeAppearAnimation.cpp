/*
 * Adds one hidden item for each prize under `prizeContent`, then reveals them in turn in front of
 * the sunshine and sends each to the backpack button. The items themselves are the record of
 * progress: `OnPrizeArrived` destroys each as it lands, and `AnimationIsPlaying` asks whether one
 * is left. Disabling the component drops whatever has not landed.
 */
#include "app/rewards/prizes/PrizeAppearAnimation.h"

#include "app/common/BackpackPrizeUtils.h"
#include "app/rewards/prizes/PrizeItem.h"
#include "platform/particles/ParticleSystem.h"
#include "ui/effects/Tween.h"

namespace zelto {
namespace {

constexpr Vec3 kSunShineScale(1.2f);
constexpr float kSunShineSeconds = 0.2f;
constexpr float kAppearSeconds = 0.25f;
constexpr float kShowSeconds = 0.5f;
constexpr float kScaleAtBackpack = 0.4f;
constexpr float kFlightSpeed = 1500;

}  // namespace

void PrizeAppearAnimation::Describe(Fields<PrizeAppearAnimation>& layout) {
    layout.Required("sunShine", &PrizeAppearAnimation::sunShine);
    layout.Required("sunShineParticles", &PrizeAppearAnimation::sunShineParticles);
    layout.Required("prizeAppearParticles", &PrizeAppearAnimation::prizeAppearParticles);
    layout.Required("prizeTemplate", &PrizeAppearAnimation::prizeTemplate);
    layout.Required("prizeContent", &PrizeAppearAnimation::prizeContent);
    layout.Required("backpackButtonPoint", &PrizeAppearAnimation::backpackButtonPoint);
    layout.Optional("prizeItemRefId", &PrizeAppearAnimation::prizeItemRefId);
}

Routine PrizeAppearAnimation::StartPlayAnimation(Json prizes) {
    std::vector<Ref<PrizeItem>> items;
    // All items are made before the first wait, so `AnimationIsPlaying` stays true through the
    // gaps between prizes.
    for (const Json& prize : prizes.Items()) items.emplace_back(AddHiddenPrize(prize));

    sunShine->SetActive(true);
    sunShineParticles->Play();
    co_await TweenScale(*this, sunShine, Vec3(0), kSunShineScale, kSunShineSeconds);
    for (const Ref<PrizeItem>& item : items) {
        item->SetActive(true);
        co_await item->StartScaleAnimation(0, 1, kAppearSeconds);
        co_await Seconds(kShowSeconds);
        // The flight is not awaited, so the next prize grows while this one flies. Each takes 0.25
        // + 0.5 = 0.75 seconds here; three prizes and the sunshine's 0.2 at either end come to
        // about 2.65.
        item->StartOutAnimation(backpackButtonPoint->Position(), 1, kScaleAtBackpack, kFlightSpeed,
                                [this](PrizeItem& arrived) { OnPrizeArrived(arrived); });
    }
    co_await TweenScale(*this, sunShine, kSunShineScale, Vec3(0), kSunShineSeconds);
    sunShineParticles->Stop();
    sunShineParticles->Clear();
    sunShine->SetActive(false);  // Or its turning rays would have the screen redrawn for ever.
}

bool PrizeAppearAnimation::AnimationIsPlaying() const {
    // Prizes waiting for their turn are inactive, and a search without them would report the end
    // too early.
    return prizeContent->GetComponentInChildren<PrizeItem>(Search::IncludeInactive) != nullptr;
}

void PrizeAppearAnimation::OnDisable() {
    StopAllRoutines();
    // Items left behind would keep `AnimationIsPlaying` true with nothing to move them, and
    // whoever waits on it would wait on.
    prizeContent->DestroyChildren();
    // The stopped routine can no longer hide the sunshine itself.
    sunShine->SetActive(false);
}

PrizeItem& PrizeAppearAnimation::AddHiddenPrize(const Json& prize) {
    const std::string prizeRef = prize[prizeItemRefId].AsString();
    auto& item = prizeTemplate.Instantiate<PrizeItem>(*prizeContent);
    item.SetActive(false);
    item.Init(prize, "", 0);
    item.LoadIcon(prizeRef);
    item.SetFlagNewActive(BackpackPrizeUtils::I().IsNewPrize(prizeRef));
    return item;
}

void PrizeAppearAnimation::OnPrizeArrived(PrizeItem& item) {
    item.GetNode().Destroy();
    prizeAppearParticles->Play();
    const std::string prizeRef = item.PrizeJSON()[prizeItemRefId].AsString();
    // The new mark is made on landing, not when the presentation starts.
    if (BackpackPrizeUtils::I().IsNewPrize(prizeRef)) BackpackPrizeUtils::I().FlagPrizeAsNew(prizeRef);
}

}  // namespace zelto
