#pragma once

namespace zelto {

/// Starts `PaidActions` with the road of every kind of paid action, so that those left pending by an earlier run can
/// be resolved once the player signs in. Start-up calls it.
void StartPaidActions();

}  // namespace zelto
