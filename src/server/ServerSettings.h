#pragma once

namespace zelto {

/// Throws `SettingsError` if the settings lack something that the app cannot reach its servers without, give an
/// address that it may not use, or a time-out or a number of the guest road that is of the wrong kind or out of its
/// range. Called at the start, so that the fault does not pass for a lost connection, or a refused code, later.
void CheckServerSettings();

}  // namespace zelto
