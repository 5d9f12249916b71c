/*
 * Records each advertising call in the report file and plays the course of an ad through events.
 * Loading sets a flag that showing uses up, so each show needs a load of its own.
 */
#include "platform/device/Advertising.h"

#include "platform/core/Services.h"
#include "platform/core/Settings.h"

namespace zelto {
namespace {

constexpr double kShowSeconds = 1;

}  // namespace

void Advertising::SetConsent(std::string_view network, const Json& consent) {
    file.Append("SetConsent", Json::Object({{"network", network}, {"consent", consent}}));
}

Task<> Advertising::Initialize() {
    file.Append("Initialize");
    co_await NextFrame();
}

void Advertising::InitializeMediation(std::string_view network) {
    file.Append("InitializeMediation", Json::Object({{"network", network}}));
}

Task<> Interstitial::Load(std::vector<std::string> testDevices) {
    Service<Advertising>().file.Append(
        "Load", Json::Object({{"adUnitId", adUnitId}, {"testDevices", Json::ArrayOf(testDevices)}}));
    co_await NextFrame();
    // Ads count as available unless the setting says otherwise. A load without an ad also clears
    // the flag of an earlier one.
    isLoaded = Service<Settings>().Bool("adsAvailable", true);
    if (isLoaded) {
        loaded.Raise();
    } else {
        failedToLoad.Raise("No fill");
    }
}

Task<> Interstitial::Show() {
    // The flag falls before the first wait, so a second call during the show ends here and raises
    // nothing.
    if (!std::exchange(isLoaded, false)) co_return;
    Service<Advertising>().file.Append("Show", Json::Object({{"adUnitId", adUnitId}}));
    co_await NextFrame();
    opening.Raise();
    co_await RealSeconds(kShowSeconds);
    closed.Raise();
}

}  // namespace zelto
