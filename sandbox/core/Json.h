#pragma once

#include <nlohmann/json.hpp>

namespace sandbox {

/// Objects keep their members sorted, so equal documents have equal texts.
using Json = nlohmann::json;

/// The first element of `array` whose member `key` equals `value`, or null.
template <typename Array>
Array* FindBy(Array& array, const char* key, const Json& value) {
    for (auto& element : array) {
        if (element.at(key) == value) return &element;
    }
    return nullptr;
}

}  // namespace sandbox
