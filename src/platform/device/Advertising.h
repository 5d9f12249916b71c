#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/device/ReportFile.h"
#include "platform/scene/Task.h"

namespace zelto {

/// The advertising client: `Service<Advertising>()`. The desktop has no network to ask and shows nothing; it goes
/// through the same asynchronous steps, and records them in the report file "advertising".
class Advertising : public Tracked {
public:
    /// The device's advertising identifier; the desktop has none.
    std::string Identifier() const { return {}; }

    /// Tells one mediation network what the user has agreed to.
    void SetConsent(std::string_view network, const Json& consent);
    /// Ends, in a later frame, when ads can be loaded.
    Task<> Initialize();
    void InitializeMediation(std::string_view network);

private:
    friend class Interstitial;

    ReportFile file{"advertising"};
};

/// One full-screen ad. No event is raised inside the call that causes it, nor after the ad is destroyed; a handler may
/// destroy it.
class Interstitial : public Tracked {
public:
    explicit Interstitial(std::string adUnitId) : adUnitId(std::move(adUnitId)) {}

    /// Raises `loaded` or, if the setting "adsAvailable" is false, `failedToLoad`.
    Task<> Load(std::vector<std::string> testDevices);
    bool IsLoaded() const { return isLoaded; }
    /// Uses up a loaded ad: raises `opening`, and later `closed`.
    Task<> Show();

    Event<> loaded;
    /// With the network's message.
    Event<const std::string&> failedToLoad;
    Event<> opening;
    Event<> closed;
    /// The user followed the ad out of the app; the desktop's has nothing to follow.
    Event<> leavingApplication;

private:
    std::string adUnitId;
    bool isLoaded = false;
};

}  // namespace zelto
