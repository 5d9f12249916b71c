#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Json.h"

namespace zelto::AndroidExtension {

using PropertyValue = std::variant<std::string, int, float, double>;

/// The map in the form that the activity takes: a JSON object with the entries in their order.
Json CreateJavaMapFromDictainary(const std::vector<std::pair<std::string, PropertyValue>>& parameters);

int GetVersionCode();
std::string GetVersionName();

}  // namespace zelto::AndroidExtension
