/*
 * Turns each item of a collection reply into a tab, in reply order and with no check that could
 * drop one.
 */
#include "server/records/ApiDataTab.h"

#include "server/records/Collection.h"

namespace zelto::ZeltoBuilder {

ApiDataTab ApiDataTab::Create(const Json& jsonData) {
    return {jsonData["name"].AsString(), jsonData["url"].AsString(), jsonData["placement_count"].AsInt()};
}

std::vector<ApiDataTab> ApiDataTab::Create(const std::string& jsonString) {
    std::vector<ApiDataTab> tabs;
    for (const Json& object : ObjectsOf(jsonString)) tabs.push_back(Create(object));
    return tabs;
}

}  // namespace zelto::ZeltoBuilder
