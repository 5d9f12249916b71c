#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/device/ReportFile.h"
#include "platform/scene/Task.h"

namespace zelto {

/// The install-attribution client: `Service<Attribution>()`. On the desktop it writes the report file "attribution",
/// and the conversion data is the setting "attribution", or else that of an organic install.
class Attribution : public Tracked {
public:
    /// Raises one of the two conversion events in a later frame and, after a launch by a link, an app-open event.
    /// The key is a secret and is not recorded.
    void Start(std::string_view developerKey, std::string_view appId);
    /// Later events carry it as "customerUserId".
    void SetCustomerUserId(std::string id);
    /// Recorded as the call "Track" with "name" and "values".
    void Track(std::string_view name, const Json& values = {});

    /// JSON text with "is_first_launch", "af_status" and whatever is known of the campaign.
    Event<const std::string&> conversionDataReceived;
    Event<const std::string&> conversionDataFailed;
    Event<const std::string&> appOpenAttributed;
    Event<const std::string&> appOpenAttributionFailed;

private:
    Task<> ReportOrigin();
    void ReportConversion();
    void ReportAppOpen();

    ReportFile file{"attribution"};
    std::string customerUserId;
};

}  // namespace zelto
