#include "app/paid/PaidRoads.h"

#include "app/paid/EntryRoads.h"
#include "app/paid/ReferralCode.h"
#include "app/paid/ShopPurchase.h"
#include "app/paid/TimeBonusClaim.h"
#include "server/PaidActions.h"
#include "server/ScoreOutbox.h"

namespace zelto {

// The next paid action adds its road here, in one line.
void StartPaidActions() {
    ScoreOutbox::Init();
    PaidActions::Init();
    ReferralCode::AddRoad();
    ShopPurchase::AddRoads();
    TimeBonusClaim::AddRoad();
    EntryRoads::Add();
}

}  // namespace zelto
