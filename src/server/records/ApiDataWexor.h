#pragma once

#include <optional>
#include <string>

#include "server/records/ApiDataWexorHeader.h"

namespace zelto::ZeltoBuilder {

/// A whole game.
struct ApiDataWexor {
    ApiDataWexorHeader header;
    std::string data;  ///< The game project as JSON text; empty while only the header is known.

    /// Reads a game object; none when its header is unreadable.
    static std::optional<ApiDataWexor> Create(const Json& jsonData);
    /// The first game of a collection reply; none when the reply holds no readable game.
    static std::optional<ApiDataWexor> Create(const std::string& jsonString);
    static ApiDataWexor Create(ApiDataWexorHeader header);
};

}  // namespace zelto::ZeltoBuilder
