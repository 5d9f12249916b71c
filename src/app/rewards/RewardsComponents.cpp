/*
 * Hands the component classes of the rewards folder to a `ComponentRegistry`, so that layouts can
 * name them. It keeps no state; the list is all there is. A new component needs its header among
 * the includes as well as its line in the list, since `Add` is given the class itself. A class
 * that is only made in code stays out, as `Payout` does, which `ClaimTimeBonusPanel` creates for
 * its flights.
 */
#include "app/rewards/RewardsComponents.h"

#include "app/rewards/TopBar.h"
#include "app/rewards/bonuses/BonusElement.h"
#include "app/rewards/bonuses/BonusPanel.h"
#include "app/rewards/bonuses/ClaimTimeBonusPanel.h"
#include "app/rewards/bonuses/ExplanationPanels.h"
#include "app/rewards/bonuses/ExtraLifeScreen.h"
#include "app/rewards/bonuses/TopTimeBonusPanel.h"
#include "app/rewards/celebrations/ArcadeStageCompletedScreen.h"
#include "app/rewards/celebrations/ArcadeXPLevelCompletedScreen.h"
#include "app/rewards/celebrations/MissionCompleteScreen.h"
#include "app/rewards/celebrations/PrizeSetCompleteScreen.h"
#include "app/rewards/celebrations/RewardSouvenirScreen.h"
#include "app/rewards/items/RewardSouveinerItem.h"
#include "app/rewards/items/SouvenirItem.h"
#include "app/rewards/missions/MissionItem.h"
#include "app/rewards/missions/MissionListScreen.h"
#include "app/rewards/missions/StageQuestScreen.h"
#include "app/rewards/prizes/BackpackScreen.h"
#include "app/rewards/prizes/BoxTrade.h"
#include "app/rewards/prizes/ClaimMysteryBoxPanel.h"
#include "app/rewards/prizes/PrizeAppearAnimation.h"
#include "app/rewards/prizes/PrizeItem.h"
#include "app/rewards/prizes/PrizeSetItem.h"
#include "app/rewards/quests/QuestCompleteItem.h"
#include "app/rewards/quests/QuestItem.h"
#include "app/rewards/quests/QuestItemReward.h"
#include "app/rewards/winnings/MyWinningsScreen.h"
#include "app/rewards/winnings/PaypalConfirmScreen.h"
#include "app/rewards/winnings/PaypalScreen.h"
#include "app/rewards/winnings/WinNotificationButton.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

// Every line uses the parameter; the attribute only matters if the list becomes empty, when it
// prevents a warning.
void RegisterRewardsComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<BoxTrade>();
    registry.Add<ClaimMysteryBoxPanel>();
    registry.Add<MissionItem>();
    registry.Add<MissionListScreen>();
    registry.Add<StageQuestScreen>();
    registry.Add<SouvenirItem>();
    // The rows of this window are `ArcadeCurrencyItem`, which belongs to app/common and so is not
    // in this list.
    registry.Add<ClaimTimeBonusPanel>();
    // This class and the next two share the header ExplanationPanels.h.
    registry.Add<ExplanationTokenBoxPanel>();
    registry.Add<ExplanationXPPanel>();
    registry.Add<UnlockTokenCollectorPopOver>();
    // `ExtraLifeScreen` makes one of these from its template for each bonus it lists.
    registry.Add<BonusElement>();
    registry.Add<ExtraLifeScreen>();
    // One class serves several windows, which differ in their layouts and in the `inviteType` set
    // there.
    registry.Add<BonusPanel>();
    registry.Add<MyWinningsScreen>();
    registry.Add<WinningItem>();
    registry.Add<PaypalConfirmScreen>();
    registry.Add<PaypalScreen>();
    registry.Add<RewardSouvenirScreen>();
    registry.Add<RewardSouveinerItem>();
    registry.Add<PrizeSetCompleteScreen>();
    registry.Add<MissionCompleteScreen>();
    registry.Add<ArcadeXPLevelCompletedScreen>();
    registry.Add<ArcadeStageCompletedScreen>();
    registry.Add<PrizeAppearAnimation>();
    registry.Add<PrizeItem>();
    registry.Add<BackpackScreen>();
    registry.Add<PrizeSetItem>();
    registry.Add<QuestCompleteItem>();
    registry.Add<QuestItem>();
    registry.Add<QuestItemReward>();
    registry.Add<TopTimeBonusPanel>();
    registry.Add<WinNotificationButton>();
    registry.Add<TopBar>();
}

}  // namespace zelto
