#include "app/paid/PaidRoads.h"

#include "app/paid/EntryRoads.h"
#include "app/paid/ReferralCode.h"
#include "app/paid/ShopPurchase.h"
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
