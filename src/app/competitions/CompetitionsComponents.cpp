#include "app/competitions/play/BetScalingBlock.h"
#include "app/flow/AppComponents.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

void RegisterCompetitionsComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<BetScalingBlock>();
}

}  // namespace zelto
