#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace zelto {

/// A list of records that a file keeps for the app as one JSON object, `{"<list>": [record, ...]}`, such as the actions
/// that must not be lost. It is read tolerantly: of a file that cannot be read whole, each record that is still whole
/// in its text is taken, and so is the record that a cut ends if its writer puts a member last and that one is whole.
struct KeptRecords {
    /// Each record in the order of the file; none for one that is cut off or cannot be parsed.
    std::vector<std::optional<Json>> records;
    /// Empty when the file was read whole (or is missing); otherwise what is wrong with it.
    std::string damage;

    /// `last`, if given, is the member that each record holds last.
    static KeptRecords Read(const std::filesystem::path& file, std::string_view list, std::string_view last = {});
    /// The records that are whole in `text`, found by their place in the list even where the rest is damaged.
    static std::vector<std::optional<Json>> Salvage(std::string_view text, std::string_view list,
                                                    std::string_view last = {});

    /// Moves a damaged file aside beside itself (`Files::SetAside`) with a warning that names both and the damage,
    /// and answers where it went.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view damage);
};

}  // namespace zelto
