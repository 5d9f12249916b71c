#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace zelto {

/// What the phone knows about itself and about this app: `Service<Activity>()`. On the desktop the facts come from the
/// settings file; docs/settings.md has their defaults.
class Activity {
public:
    /// The link that launched the app; empty when there was none.
    const std::string& LaunchLink() const { return launchLink; }
    void SetLaunchLink(std::string link) { launchLink = std::move(link); }

    std::string VersionName() const;
    int VersionCode() const;
    /// The same at every start on this device.
    std::string UniqueIdentifier() const;
    /// A two-letter ISO 639 code, such as "es".
    std::string Language() const;
    /// A three-letter ISO 4217 code.
    std::string Currency() const;
    /// The value of an experiment such as "LobbyVersion", read afresh each time.
    int ABValue(std::string_view name) const;

    /// Throws `SettingsError` if one of these facts, or another setting of the device, is set to a value of the wrong
    /// kind, so that start-up stops with the key rather than a feature failing later.
    void CheckSettings() const;

    /// Raised with each link that arrives while the app runs.
    Event<const std::string&> linkReceived;

private:
    std::string launchLink;
};

}  // namespace zelto
