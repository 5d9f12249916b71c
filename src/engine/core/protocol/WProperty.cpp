/*
 * Builds the descriptors and options that the game builder reads, holds numbers within their
 * bounds and derives icon paths. The descriptor setters return the same object so that a
 * registration can be chained, whereas `With` leaves its options alone and answers an extended
 * copy.
 */
#include "engine/core/protocol/WProperty.h"

#include <algorithm>

#include "platform/core/Strings.h"

namespace zelto {
namespace {

/// Names that contain the first word share the icon of the second.
constexpr std::pair<std::string_view, std::string_view> kSharedIcons[] = {
    {"AnalogGreaterThan", "AnalogGreaterThan"},
    {"AnalogEqual", "AnalogEqual"},
    {"AnalogLessThan", "AnalogLessThan"},
    {"SetMode", "SetMode"},
    {"SetAnalog", "SetAnalog"},
    {"IncAnalog", "SetAnalog"},
    {"DecAnalog", "SetAnalog"},
    {"SetPin", "SetPin"},
    {"GetPin", "SetPin"},
};

// The first matching word wins, so "IncAnalog.Left" gives "SetAnalog". Other names lose what
// follows their last dot: "Move.Left" gives "Move". Without a dot, `rfind` answers `npos` and the
// whole name remains.
std::string_view IconKey(std::string_view name) {
    for (const auto& [word, key] : kSharedIcons) {
        if (Strings::Contains(name, word)) return key;
    }
    return name.substr(0, name.rfind('.'));
}

}  // namespace

WOptions WOptions::Range(float lowerBound, float upperBound, float stepSize, std::string_view units) {
    const WOptions range{{"lowerBound", lowerBound}, {"upperBound", upperBound}, {"stepSize", stepSize}};
    return units.empty() ? range : range.With("units", units);
}

WOptions WOptions::List(const std::vector<std::string>& members) {
    return {{"listMembers", Json::ArrayOf(members)}};
}

WOptions WOptions::Flags(std::initializer_list<std::string_view> keys) {
    WOptions flags;
    for (const auto key : keys) flags.table.Set(key, true);
    return flags;
}

WOptions WOptions::With(std::string_view key, Json value) const {
    WOptions extended;
    // Copies of options share one table, so setting the key without cloning would change every
    // other holder.
    extended.table = table.Clone();
    extended.table.Set(key, std::move(value));
    return extended;
}

WProperty& WProperty::In(std::string category) {
    categoryName = std::move(category);
    return *this;
}

WProperty& WProperty::Hidden() {
    showInInspector = false;
    return *this;
}

WProperty& WProperty::Dotted() {
    border = BorderType::Dotted;
    return *this;
}

WProperty& WProperty::Shared() {
    multipleBehaviorSharedProperty = true;
    return *this;
}

// A missing bound falls back to the number itself and so sets no limit. With bounds 0 and 10, 12
// becomes 10 and -3 becomes 0. The upper bound is applied last and wins if the two contradict each
// other.
float WProperty::ClampToBounds(float number) const {
    number = std::max(optionalParameters["lowerBound"].AsFloat(number), number);
    return std::min(optionalParameters["upperBound"].AsFloat(number), number);
}

std::string WProperty::EventUI_icon(std::string_view behaviorClassName) const {
    constexpr std::string_view kFolder = "Textures Imported/Event Chips";
    // These two names have one icon for all classes; other icons lie in a folder named after the
    // class.
    if (propertyName == "SetActive" || propertyName == "SetEffectActive") return fmt::format("{}/SetActive", kFolder);
    return fmt::format("{}/{}/{}", kFolder, behaviorClassName, IconKey(propertyName));
}

}  // namespace zelto
