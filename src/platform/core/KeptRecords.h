#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace zelto {

/// A list of records that a file keeps for the app as one JSON object, `{"<list>": [record, ...]}`, such as the actions
/// that must not be lost. Each record is an object that holds the member `key`. It is read tolerantly: of a file of
/// another shape, or one that cannot be read whole, each record that is still whole in its text is taken, whatever
/// wraps it, and so is the record that a cut ends if its writer puts `key` last and that one is whole.
struct KeptRecords {
    struct Shape {
        std::string_view list;
        std::string_view key;
        /// Whether the writer puts `key` last in each record, so that a record cut right after it lacks nothing.
        bool isKeyLast = false;
    };

    /// Each record in the order of the file. None stands for a stretch that holds no whole record but is no mere
    /// wrapping either: a record cut off, or one that cannot be parsed.
    std::vector<std::optional<Json>> records;
    /// Empty when the file was read whole (or is missing); otherwise what is wrong with it.
    std::string damage;

    /// Opens the file as `DataFolder::OpenKept` does: one that is not the player's alone is set aside unread, and reads
    /// as missing.
    static KeptRecords Read(const std::filesystem::path& file, const Shape& shape);
    /// The records that are whole in `text`, found wherever they are, even where what lies between them is damaged.
    static std::vector<std::optional<Json>> Salvage(std::string_view text, const Shape& shape);

    /// Moves a damaged file aside beside itself (`Files::SetAside`) with a warning that names both and the damage,
    /// notes it for the player (`FileTrouble`: as unread, where it was too large to be read), and answers where it
    /// went.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view damage);
};

}  // namespace zelto
