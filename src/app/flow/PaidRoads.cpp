#include "app/flow/PaidRoads.h"

#include "app/lobby/store/ShopPurchase.h"
#include "server/PaidActions.h"

namespace zelto {

void StartPaidActions() {
    PaidActions::Init();
    ShopPurchase::AddRoads();
}

}  // namespace zelto
