/*
 * Listens to the attribution client and passes its four kinds of result on to product analytics.
 * Three are forwarded directly, while conversion data is parsed first.
 */
#include "app/services/reporting/AppsFlyerTrackerCallbacks.h"

#include "app/services/reporting/MixpanelWrapper.h"
#include "platform/device/Attribution.h"
#include "server/UserData.h"

namespace zelto {

void AppsFlyerTrackerCallbacks::OnCreate() {
    using Text = const std::string&;
    Attribution& client = Service<Attribution>();
    client.conversionDataReceived.Subscribe(this, &AppsFlyerTrackerCallbacks::OnConversionData);
    client.conversionDataFailed.Subscribe(
        this, [](Text error) { MixpanelWrapper::I().OnAFAttributionReceivedWithError(error); });
    // The payload is not passed on; "NA" is sent in its place.
    client.appOpenAttributed.Subscribe(this, [](Text) { MixpanelWrapper::I().OnAFAppOpenAttribution("NA"); });
    client.appOpenAttributionFailed.Subscribe(
        this, [](Text error) { MixpanelWrapper::I().OnAFAppOpenAttributionFailure(error); });
}

void AppsFlyerTrackerCallbacks::OnConversionData(const std::string& conversionData) {
    const Json data = Json::Parse(conversionData);
    // Data from later launches is dropped, so an install is not reported again.
    if (!data["is_first_launch"].AsBool()) return;

    const auto attribution = InstallAttribution::FromConversionData(data);
    // The install goes to a known user's record if there is a user id, and otherwise is reported
    // without one.
    if (UserData::I().IsUserIDExist()) {
        MixpanelWrapper::I().FillAttributionInfo(UserData::I().UserID(), attribution);
    } else {
        MixpanelWrapper::I().OnAppsFlyerFBInstall(attribution);
    }
}

}  // namespace zelto
