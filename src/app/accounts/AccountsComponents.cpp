#include "app/accounts/avatars/AvatarBinding.h"
#include "app/accounts/avatars/AvatarDisc.h"
#include "app/flow/AppComponents.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

void RegisterAccountsComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<AvatarBinding>();
    registry.Add<AvatarDisc>();
}

}  // namespace zelto
