/*
 * Resets and animates one quest's place in the score window. `ShowActiveQuest` puts the widgets
 * into their resting pose from the stored progress; `IEAnimationQuest` then plays what a run
 * added. The row `questItem` and the card `questCompleteItem` lie on the same spot, and the one
 * not wanted is folded flat. `isMain` picks the main or the side entry wherever quest data is
 * read.
 */
#include "app/competitions/play/QuestSlot.h"

#include "app/common/TransitionManager.h"
#include "app/rewards/quests/QuestCompleteItem.h"
#include "app/rewards/quests/QuestItem.h"
#include "app/rewards/quests/Quests.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/effects/Tween.h"

namespace zelto {
namespace {

// A scale of zero height makes a widget invisible while it stays active.
constexpr Vec3 kUnfolded(1), kFolded(1, 0, 1);
constexpr float kFlipSeconds = 0.5f;
constexpr float kCardSeconds = 2;
constexpr float kSlideSpeed = 750;
constexpr float kSlideGap = 20;
constexpr float kTextFadeSeconds = 1;

const Json& Stage() {
    return TransitionManager::I().CurrentStage();
}

void PlaceAt(Component& item, float x) {
    RectTransform& rect = RectTransform::Of(item.GetNode());
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

}  // namespace

void QuestSlot::Describe(Fields<QuestSlot>& layout) {
    layout.Optional("isMain", &QuestSlot::isMain);
    layout.Required("questItem", &QuestSlot::questItem);
    layout.Required("questCompleteItem", &QuestSlot::questCompleteItem);
    layout.Required("questsCompletedText", &QuestSlot::questsCompletedText);
}

void QuestSlot::ShowActiveQuest() {
    const auto progress = GamesparksConfigUpdater::I().GetStageProgressInMissionWithStageRef(
        UserData::I().CurrentMission(), Stage()["stageRef"].AsString());
    const Json active = progress.value_or(Json())[isMain ? "activeMainQuest" : "activeSideQuest"];
    const auto quest = Quests::Find(active["questRef"].AsString());
    if (quest) ShowQuest(*quest, active["amount"].AsInt());

    // The last animation may have been cut short anywhere.
    questItem->SetActive(quest.has_value());
    questItem->GetNode().SetLocalScale(kUnfolded);
    questCompleteItem->GetNode().SetLocalScale(kFolded);
    PlaceAt(*questItem, 0);
    PlaceAt(*questCompleteItem, 0);
    // No quest means a finished list only if progress was found; without progress both the row and
    // the text stay hidden.
    questsCompletedText->SetActive(progress && !quest);
    questsCompletedText->SetAlpha(1);
}

void QuestSlot::ShowQuest(const Json& quest, int amount) {
    questItem->Init(Stage()["collectiblesUI"], quest, amount, Quests::NeededAmount(quest), false, false);
}

std::vector<Json> QuestSlot::RewardsWon(const Json& questsUpdateInfos) const {
    const Json progress = ProgressIn(questsUpdateInfos);
    const auto quest = Quests::Find(progress["questRef"].AsString());
    // Reaching the target exactly counts: with 10 needed, a `newAmount` of 9 wins nothing and 10
    // wins the rewards.
    if (!quest || progress["newAmount"].AsInt() < Quests::NeededAmount(*quest)) return {};
    return (*quest)["questReward"].Items();
}

// Takes the updates by value, because the coroutine may run on after the caller's argument is
// gone.
Routine QuestSlot::IEAnimationQuest(Json questsUpdateInfos, int stateRevision) {
    const Json progress = ProgressIn(questsUpdateInfos);
    const std::string questRef = progress["questRef"].AsString();
    const auto quest = Quests::Find(questRef);
    if (!quest) co_return;
    const Json rewards = (*quest)["questReward"];
    questCompleteItem->Init(rewards);

    const int start = progress["previousAmount"].AsInt(), finish = progress["newAmount"].AsInt();
    const int target = Quests::NeededAmount(*quest);
    // Going from 3 to 5 with a target of 10 is animated and then ends the routine, whereas 8 to 10
    // goes on to the flip.
    if (start < finish) co_await questItem->IEQuestAnimation(start, finish, target);
    if (finish < target) co_return;

    AudioWrapper::I().PlaySfx("flip");
    co_await IEAnimationQuestFlip();
    AudioWrapper::I().PlaySfx("ta-da");
    questCompleteItem->PlayCompleteAnimation();
    co_await questCompleteItem->IEQuestAnimation(questRef, rewards, stateRevision);
    co_await Seconds(kCardSeconds);
    // The card stays for at least `kCardSeconds`, and longer while its reward is still animating,
    // so that the slide does not carry it off midway.
    co_await Until([this] { return !questCompleteItem->IsAnimatingReward(); });
    AudioWrapper::I().PlaySfx("slide");
    co_await IEAnimationQuestSwap(Quests::GetNextQuest(Stage()[isMain ? "mainQuests" : "sideQuests"], questRef));
}

Routine QuestSlot::IEAnimationQuestFlip() {
    // The row is squashed flat before the card grows, each in 0.25 s, so the two are not seen at
    // once.
    co_await TweenScale(*this, questItem->GetNode(), kUnfolded, kFolded, kFlipSeconds / 2);
    co_await TweenScale(*this, questCompleteItem->GetNode(), kFolded, kUnfolded, kFlipSeconds / 2);
}

Routine QuestSlot::IEAnimationQuestSwap(std::optional<Json> nextQuest) {
    const RectTransform& slot = RectTransform::Of(GetNode());
    // With a canvas 1000 wide and a slot of 800 in its middle this is 900, which puts the slot
    // just past the edge.
    const float offScreen = (slot.FindCanvas()->Root().GetRect().Width() + slot.Width()) / 2;
    if (nextQuest) {
        ShowQuest(*nextQuest, 0);
        MixpanelWrapper::I().OnQuestActivated(Stage()["stageRef"].AsString(), (*nextQuest)["questRef"].AsString());
        // The flip left the row folded, so without this it would slide in unseen.
        questItem->GetNode().SetLocalScale(kUnfolded);
    }

    // The row comes in from the right, and pushes the card out once it has caught up with it.
    const float headStart = nextQuest ? std::max(offScreen - slot.Width() - kSlideGap, 0.0f) : 0;
    // With those widths the card waits for the first 900 - 800 - 20 = 80 units, until the row is a
    // slot width and the gap away. The way is 980 units, about 1.3 s; the row stops at 0 and the
    // card ends at -900.
    const float way = headStart + offScreen;
    co_await Tween(*this, way / kSlideSpeed, [=, this](float share) {
        PlaceAt(*questItem, std::max(offScreen - way * share, 0.0f));
        PlaceAt(*questCompleteItem, std::min(headStart - way * share, 0.0f));
    });
    // Folded and centred again, the card is ready for the next completion.
    questCompleteItem->StopCompleteAnimation();
    questCompleteItem->GetNode().SetLocalScale(kFolded);
    PlaceAt(*questCompleteItem, 0);
    if (nextQuest) co_return;

    questItem->SetActive(false);
    questsCompletedText->SetActive(true);
    co_await Tween(*this, kTextFadeSeconds, [this](float share) { questsCompletedText->SetAlpha(share); });
}

}  // namespace zelto
