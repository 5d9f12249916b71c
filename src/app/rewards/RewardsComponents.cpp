#include "app/flow/AppComponents.h"
#include "app/rewards/bonuses/TimeBonusCollectorController.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

void RegisterRewardsComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<TimeBonusCollectorController>();
}

}  // namespace zelto
