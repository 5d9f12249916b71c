/*
 * Sets up paid actions first, then lets referral codes, shop purchases, the top time bonus and
 * entries each add their own roads.
 */
#include "app/flow/PaidRoads.h"

#include "app/accounts/ReferralCode.h"
#include "app/competitions/play/EntryRoads.h"
#include "app/lobby/store/ShopPurchase.h"
#include "app/rewards/bonuses/TopTimeBonusPanel.h"
#include "server/PaidActions.h"

namespace zelto {

void StartPaidActions() {
    PaidActions::Init();
    ReferralCode::AddRoad();
    ShopPurchase::AddRoads();
    TopTimeBonusPanel::AddPaidRoad();
    EntryRoads::Add();
}

}  // namespace zelto
