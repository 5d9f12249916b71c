/*
 * Turns app starts and sign-ups into requests to a tracking pixel, with one stored preference
 * telling the first start from later ones.
 */
#include "app/services/reporting/PixelsFBWrapper.h"

#include <fmt/core.h>

#include "platform/core/Preferences.h"
#include "platform/core/Settings.h"
#include "server/rest/RestRequest.h"

namespace zelto {
namespace {

constexpr const char* kIsFirstRun = "PIXI-IsFirstRun";

void SendEvent(const char* name) {
    const Settings& settings = Service<Settings>();
    const std::string url =
        fmt::format("{}/tr?id={}&ev={}&noscript=1", settings.Text("pixelUrl"), settings.Text("pixelId"), name);
    ZeltoBuilder::RestRequest({.url = url}).SendQueued();
}

}  // namespace

void PixelsFBWrapper::OnAppStart() {
    Preferences& preferences = Service<Preferences>();
    // A missing flag reads as 1, so a fresh install sends FirstAppStart and then Lead; once 0 is
    // stored, a start sends Lead alone.
    if (preferences.GetInt(kIsFirstRun, 1) == 1) {
        preferences.SetInt(kIsFirstRun, 0);
        SendEvent("FirstAppStart");
    }
    SendEvent("Lead");
}

void PixelsFBWrapper::OnSignupSuccess(const std::string& /*userID*/) {
    SendEvent("CompleteRegistration");
}

}  // namespace zelto
