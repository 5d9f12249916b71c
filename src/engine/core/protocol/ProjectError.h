#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace zelto {

/// A record of a game project that cannot be read. It ends the load.
class ProjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Calls `read`, and puts the place in front of the message of a `ProjectError`: `object "Ball": ...`.
template <class Read>
decltype(auto) ReadingRecord(std::string_view kind, std::string_view name, Read read) {
    try {
        return read();
    } catch (const ProjectError& error) {
        throw ProjectError(std::string(kind) + " \"" + std::string(name) + "\": " + error.what());
    }
}

/// The enumerator whose position in `names` holds the text of `record[key]`.
template <class Enum, std::size_t N>
Enum ReadEnum(const Json& record, std::string_view key, const std::array<std::string_view, N>& names) {
    const std::string text = record[key].AsString();
    for (std::size_t index = 0; index < N; ++index) {
        if (names[index] == text) return static_cast<Enum>(index);
    }
    throw ProjectError("unknown \"" + std::string(key) + "\" \"" + text + "\"");
}

}  // namespace zelto
