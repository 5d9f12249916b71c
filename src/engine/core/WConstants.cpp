/*
 * Makes the identifier on the first call, when the preferences hold none or an empty one, and
 * reads it back after that.
 */
#include "engine/core/WConstants.h"

#include "platform/core/Digest.h"
#include "platform/core/Preferences.h"
#include "platform/core/Services.h"

namespace zelto {

std::string WConstants::DeviceId() {
    constexpr std::string_view kKey = "DeviceID";
    auto& preferences = Service<Preferences>();
    if (preferences.GetString(kKey).empty()) preferences.SetString(kKey, Digest::NewUuid());
    return preferences.GetString(kKey);
}

}  // namespace zelto
