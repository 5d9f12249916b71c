#pragma once

namespace zelto {

/// Starts the score outbox, and `PaidActions` with the road of every kind of paid action, so that the scores and the
/// actions left pending by an earlier run can be resolved once the player signs in. Start-up calls it.
void StartPaidActions();

}  // namespace zelto
