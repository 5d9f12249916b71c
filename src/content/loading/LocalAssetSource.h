#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/AssetData.h"

namespace zelto::ZeltoBuilder {

/// Stands in for the server and the file cache while it is provided as a service, so that games run without either.
/// Loads then call back inside the call.
class LocalAssetSource {
public:
    /// Answers the file of an asset id, if there is one.
    using Reader = std::function<std::optional<Bytes>(const std::string& id)>;

    explicit LocalAssetSource(Reader read) : read(std::move(read)) {}

    /// Leaves the record without content if its file is missing or unreadable.
    void Fill(AssetData& asset) const;

private:
    Reader read;
};

}  // namespace zelto::ZeltoBuilder
