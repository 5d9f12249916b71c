#include "app/paid/PaidComponents.h"

#include "app/paid/PaymentPanels.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

void RegisterPaidComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<ConfirmPaymentPanel>();
    registry.Add<ConfirmBoxPanel>();
    registry.Add<FailedPaymentPanel>();
    registry.Add<InsufficientFundsPanel>();
}

}  // namespace zelto
