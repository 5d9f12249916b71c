#include "platform/device/Attribution.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "platform/device/Activity.h"

namespace zelto {

void Attribution::Start(std::string_view developerKey, std::string_view appId) {
    file.Append("Start", Json::Object({{"appId", appId}, {"hasDeveloperKey", !developerKey.empty()}}));
    ReportOrigin();
}

void Attribution::SetCustomerUserId(std::string id) {
    customerUserId = std::move(id);
    file.Append("SetCustomerUserId", Json::Object({{"id", customerUserId}}));
}

void Attribution::Track(std::string_view name, const Json& values) {
    file.Append("Track", Json::Object({{"name", name}, {"values", values}, {"customerUserId", customerUserId}}));
}

Task<> Attribution::ReportOrigin() {
    co_await NextFrame();
    ReportConversion();
    ReportAppOpen();
}

void Attribution::ReportConversion() {
    const Json campaign = Service<Settings>().Get("attribution");
    if (campaign.HasValue() && !campaign.IsObject()) {
        return conversionDataFailed.Raise("The setting \"attribution\" is not an object");
    }

    const auto marker = Service<Folders>().data / "install-attributed";
    const bool isFirstLaunch = !Files::Read(marker);
    if (isFirstLaunch) Files::WriteText(marker, "");

    Json data = campaign.HasValue() ? campaign.Clone() : Json::Object({{"af_status", "Organic"}});
    conversionDataReceived.Raise(data.Set("is_first_launch", isFirstLaunch).Dump());
}

void Attribution::ReportAppOpen() {
    const std::string link = Service<Activity>().LaunchLink();
    if (Strings::Contains(link, "://")) {
        appOpenAttributed.Raise(Json::Object({{"link", link}}).Dump());
    } else if (!link.empty()) {
        appOpenAttributionFailed.Raise("The launch link has no scheme");
    }
}

}  // namespace zelto
