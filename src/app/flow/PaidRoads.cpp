#include "app/flow/PaidRoads.h"

#include "app/competitions/play/EntryRoads.h"
#include "app/lobby/store/ShopPurchase.h"
#include "server/PaidActions.h"

namespace zelto {

void StartPaidActions() {
    PaidActions::Init();
    ShopPurchase::AddRoads();
    EntryRoads::Add();
}

}  // namespace zelto
