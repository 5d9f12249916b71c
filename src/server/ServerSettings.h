#pragma once

namespace zelto {

/// Throws `SettingsError` if the settings lack something that the app cannot reach its servers without, or give an
/// address that it may not use. Called at the start, so that the fault does not pass for a lost connection later.
void CheckServerSettings();

}  // namespace zelto
