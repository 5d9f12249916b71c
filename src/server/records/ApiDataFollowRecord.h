#pragma once

#include <string>

#include "platform/core/DateTime.h"

namespace zelto::ZeltoBuilder {

/// One user's following of another.
struct ApiDataFollowRecord {
    std::string id;
    std::string url;
    DateTime created_at = DateTime::UtcNow();
    std::string userhref;          ///< The follower.
    std::string follows_userhref;  ///< The followed player.

    /// Fills the record from a follow object. False, and no change, when its time is unreadable.
    [[nodiscard]] bool Init(const std::string& jsonString);
    void Clear() { *this = {}; }
};

}  // namespace zelto::ZeltoBuilder
