/*
 * Runs the card of a completed quest. `Init` makes the reward rows, and it has to come before
 * `IEQuestAnimation`, which starts each stream of icons at the row for its item. The streams are
 * kept in `activeRewardParticles` for `IsAnimatingReward` to ask about. The circling sparkles are
 * separate, with their own start and stop, and disabling the card clears them and the flying
 * icons.
 */
#include "app/rewards/quests/QuestCompleteItem.h"

#include "app/common/TransitionManager.h"
#include "app/rewards/items/ArcadeItemUtils.h"
#include "app/rewards/items/Payout.h"
#include "app/rewards/quests/QuestItemReward.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "ui/effects/FXCurrency.h"

namespace zelto {
namespace {

constexpr int kMostIcons = 35;
// With four points the sparkles start at opposite corners. The layout has to give at least three,
// or the `at` in `Circle` throws for index 2.
constexpr std::size_t kStartCorners[] = {0, 2};

}  // namespace

void QuestCompleteItem::Describe(Fields<QuestCompleteItem>& layout) {
    layout.Required("rewardParent", &QuestCompleteItem::rewardParent);
    layout.Required("rewardTemplate", &QuestCompleteItem::rewardTemplate);
    layout.Required("fxCurrencyParent", &QuestCompleteItem::fxCurrencyParent);
    layout.Required("fxCurrencyPrefab", &QuestCompleteItem::fxCurrencyPrefab);
    layout.Required("fxCompletePrefab", &QuestCompleteItem::fxCompletePrefab);
    layout.Required("fxCompletePoints", &QuestCompleteItem::fxCompletePoints);
    layout.Required("fxCompleteSpeed", &QuestCompleteItem::fxCompleteSpeed);
    layout.Required("fxCompleteForce", &QuestCompleteItem::fxCompleteForce);
}

void QuestCompleteItem::Init(const Json& rewards) {
    FillRewardRows(*rewardParent, rewardTemplate, rewards);
}

void QuestCompleteItem::OnDisable() {
    StopCompleteAnimation();
    fxCurrencyParent->DestroyChildren();
}

void QuestCompleteItem::PlayCompleteAnimation() {
    for (const std::size_t corner : kStartCorners) {
        Circle(completeParticles.emplace_back(fxCompletePrefab.Instantiate(GetNode())), corner);
    }
}

void QuestCompleteItem::StopCompleteAnimation() {
    // The routines go first, since `Circle` moves its sparkle every frame without asking whether
    // it still exists.
    StopRoutine("Circle");
    // The exchange leaves the list empty, so a second stop, such as the one from `OnDisable`,
    // finds nothing to destroy.
    for (const Ref<Node>& sparkle : std::exchange(completeParticles, {})) sparkle->Destroy();
}

Routine QuestCompleteItem::Circle(Ref<Node> sparkle, std::size_t corner) {
    const Ref<ParticleSystem> trail = sparkle->Child(0).GetComponent<ParticleSystem>();
    sparkle->SetPosition(fxCompletePoints.at(corner)->Position());
    for (;; co_await NextFrame()) {
        const Vec3 way = fxCompletePoints[corner]->Position() - sparkle->Position();
        const float length = glm::length(way), reach = fxCompleteSpeed * Time::Delta();
        // Also true for a length of 0, which keeps the division below from dividing by zero. That
        // happens on the first pass, as the sparkle starts right on its corner.
        const bool arrives = length <= reach;
        // Moves at most `reach`: at 300 units a second and a frame of 0.02 seconds that is 6, so
        // 100 units away it covers 6/100 of the way, and 4 units away it lands on the corner.
        const Vec3 step = arrives ? way : way * (reach / length);
        sparkle->SetPosition(sparkle->Position() + step);
        // The trail streams against the movement, and rests for the frame in which a corner is
        // reached.
        trail->settings.velocity = arrives ? Vec3(0) : -step * fxCompleteForce;
        // After the last corner the way leads back to the first.
        if (arrives) corner = (corner + 1) % fxCompletePoints.size();
    }
}

// The texts and the rewards are taken by value, because they are still read after the waits.
Routine QuestCompleteItem::IEQuestAnimation(std::string questRef, Json rewards, int stateRevision) {
    // Streams of an earlier run no longer count for `IsAnimatingReward`.
    activeRewardParticles.clear();
    const std::string stageRef = TransitionManager::I().CurrentStage()["stageRef"].AsString();
    MixpanelWrapper::I().OnQuestCompleted(stageRef, questRef);
    for (const Json& reward : rewards.Items()) {
        const std::string item = reward["item"].AsString();
        const int amount = reward["amount"].AsInt();
        const std::string name = ArcadeItemUtils::IsSouvenir(item) ? item : ArcadeItemUtils::GetCurrencyName(item);
        MixpanelWrapper::I().OnQuestRewardReceived(name, amount, stageRef, questRef);

        const auto payout = Payout::Create(item, amount, stateRevision);
        const QuestItemReward* row = GetRewardItem(item);
        // The reward is already reported by now; one that has no payout or no row just sends no
        // icons and costs no pause.
        if (!payout || !row) continue;
        activeRewardParticles.push_back(
            payout->Stream(fxCurrencyPrefab, *fxCurrencyParent, row->IconPosition(), kMostIcons));
        co_await Seconds(Payout::kSecondsApart);
    }
}

bool QuestCompleteItem::IsAnimatingReward() const {
    // A stream that has gone counts as finished.
    return std::ranges::any_of(activeRewardParticles, [](const auto& effect) { return effect && effect->IsMove(); });
}

// Gives the first row with that currency, so two rewards of one kind start from the same place,
// and null when there is none.
QuestItemReward* QuestCompleteItem::GetRewardItem(const std::string& currency) const {
    const auto rows = rewardParent->GetComponentsInChildren<QuestItemReward>();
    const auto found = std::ranges::find(rows, currency, &QuestItemReward::Currency);
    return found == rows.end() ? nullptr : *found;
}

}  // namespace zelto
