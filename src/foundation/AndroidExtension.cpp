/*
 * Turns named values of mixed types into a JSON object, and reads the app's version from the
 * activity service.
 */
#include "foundation/AndroidExtension.h"

#include "platform/core/Services.h"
#include "platform/device/Activity.h"

namespace zelto::AndroidExtension {

Json CreateJavaMapFromDictainary(const std::vector<std::pair<std::string, PropertyValue>>& parameters) {
    Json map;
    for (const auto& [name, value] : parameters) {
        // The visitor builds the Json from the type that the variant holds, without going through
        // text.
        map.Set(name, std::visit([](const auto& content) { return Json(content); }, value));
    }
    return map;
}

int GetVersionCode() {
    return Service<Activity>().VersionCode();
}

std::string GetVersionName() {
    return Service<Activity>().VersionName();
}

}  // namespace zelto::AndroidExtension
