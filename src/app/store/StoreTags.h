#pragma once

#include <optional>
#include <string>

/// The bracketed tags in a competition's name that the store reads. Of several alike, the first counts.
namespace zelto::StoreTags {

/// Column and row count from 1.
struct GridPlace {
    int id = 0;
    int column = 0;
    int row = 0;

    bool operator==(const GridPlace&) const = default;
};

/// From "[grid:2,pos:3-1]": grid 2, column 3 of row 1. None if a number overflows, or the column or row is 0.
std::optional<GridPlace> GridPlaceOf(const std::string& name);
/// From "[itemRef:shopPurchase_015]".
std::optional<std::string> ItemRefOf(const std::string& name);
/// The name as it is shown.
std::string DisplayName(const std::string& name);

}  // namespace zelto::StoreTags
