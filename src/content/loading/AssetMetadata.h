#pragma once

#include <optional>
#include <string>

#include "content/AssetGroup.h"
#include "platform/core/DateTime.h"
#include "server/rest/HTTPAsyncResponse.h"

namespace zelto::ZeltoBuilder {

/// What the REST API says of one asset id.
struct AssetMetadata {
    /// Nothing unless the reply lists an asset with a readable update time.
    static std::optional<AssetMetadata> Parse(const HTTPAsyncResponse& reply, AssetGroup group);

    /// The clock time as it was written, taken for UTC.
    DateTime updatedAt;
    /// Of the file that an asset of the group needs; nothing if that field is missing.
    std::optional<std::string> url;
};

}  // namespace zelto::ZeltoBuilder
