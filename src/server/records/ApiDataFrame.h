#pragma once

#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Json.h"

namespace zelto::ZeltoBuilder {

/// An avatar frame.
struct ApiDataFrame {
    std::string id;
    std::string url;  ///< The frame's href.
    std::string imageUrl;
    DateTime updatedAt;

    /// None when the frame's time is unreadable.
    static std::optional<ApiDataFrame> Create(const Json& jsonData);
};

}  // namespace zelto::ZeltoBuilder
