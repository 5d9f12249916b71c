#pragma once

namespace zelto {

/// Throws `SettingsError` if the settings lack something that the app cannot reach its servers without, give an
/// address that it may not use, or a time-out that is no number of seconds. Called at the start, so that the fault does
/// not pass for a lost connection later.
void CheckServerSettings();

}  // namespace zelto
