/*
 * Reads, converts and stores number properties, and keeps infinite and NaN values out of what it
 * reads and of the results it stores.
 */
#include "engine/presentation/numbers/NumberProperties.h"

#include "engine/core/WUtils.h"

#include <cmath>

namespace zelto::NumberProperties {

float Read(const WBehavior& behavior, WName name) {
    const float number = behavior.PropertyValue(name).ToFloat().value_or(0);
    return std::isfinite(number) ? number : 0;
}

bool ConvertText(WBehavior& behavior, WName name) {
    const std::string* text = behavior.PropertyValue(name).IfText();
    const auto number = text ? Strings::ParseFloat(WUtils::WithoutCaret(*text)) : std::nullopt;
    // The stored value is no longer a text, so converting it again does nothing and the updates
    // that this sets off come to an end.
    if (number) behavior.SetProperty(name, *number);
    return number.has_value();
}

void StoreValue(WBehavior& behavior, float result) {
    if (std::isfinite(result)) behavior.SetProperty("Value", result);
}

}  // namespace zelto::NumberProperties
