/*
 * Finds the store's tags in a name with two patterns, which `DisplayName` shares, so that reading
 * and displaying agree on what a tag is.
 */
#include "app/store/StoreTags.h"

#include <regex>

#include "app/common/tiles/NameTags.h"
#include "platform/core/Strings.h"

namespace zelto::StoreTags {
namespace {

// Matching recurses for each character, so the repeats are bounded.

const std::regex& GridRegex() {
    static const std::regex gridRegex(R"(\[grid:([0-9]{1,40}),pos:([0-9]{1,40})-([0-9]{1,40})\])");
    return gridRegex;
}

const std::regex& TokensRegex() {
    static const std::regex tokensRegex(R"(\[itemRef:([a-zA-Z0-9_,]{1,200})\])");
    return tokensRegex;
}

}  // namespace

std::optional<GridPlace> GridPlaceOf(const std::string& name) {
    std::smatch tag;
    if (!std::regex_search(name, tag, GridRegex())) return std::nullopt;
    // A number too big for an int still matches the pattern; it becomes -1 here, which the test
    // below refuses. Matched digits have no sign, so -1 cannot be a real value.
    const auto number = [&tag](int group) { return Strings::ParseInt(tag.str(group)).value_or(-1); };
    const GridPlace place{.id = number(1), .column = number(2), .row = number(3)};
    if (place.id < 0 || place.column < 1 || place.row < 1) return std::nullopt;
    return place;
}

std::optional<std::string> ItemRefOf(const std::string& name) {
    std::smatch tag;
    if (!std::regex_search(name, tag, TokensRegex())) return std::nullopt;
    return tag.str(1);
}

std::string DisplayName(const std::string& name) {
    const std::string withoutGrid = std::regex_replace(name, GridRegex(), "");
    // Trimmed last, since a tag at either end can leave a space behind.
    return Strings::Trim(NameTags::DisplayName(std::regex_replace(withoutGrid, TokensRegex(), "")));
}

}  // namespace zelto::StoreTags
