#pragma once

namespace zelto::IOSNativeSettings {

/// Opens the system's settings page for the app. Only iOS has one, so here there is nothing to do.
inline void OpenIOSNativeSettings() {}

}  // namespace zelto::IOSNativeSettings
