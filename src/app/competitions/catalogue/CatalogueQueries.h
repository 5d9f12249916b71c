#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Task.h"
#include "server/records/ApiDataWexor.h"

namespace zelto {

/// A record of the catalogue. Tiles share it with the catalogue, and tell records apart by identity.
using WexorPtr = std::shared_ptr<ZeltoBuilder::ApiDataWexor>;
using WexorList = std::vector<WexorPtr>;
using WexorHeaderList = std::vector<ZeltoBuilder::ApiDataWexorHeader>;

/// The chains of requests that the catalogue's loads and its live refresh have in common. They store nothing.
namespace CatalogueQueries {

/// What an environment's first tab holds.
struct TabContents {
    enum class Outcome { Failed, NothingPlaced, Placed };

    Outcome outcome = Outcome::Failed;
    /// The placed competitions that run now, in placement order. These headers carry no tags.
    WexorHeaderList running;
};

/// Follows the road from tabs over the first `amount` placements to headers.
Task<TabContents> LoadTabs(std::string environment, int amount = 1000);

/// False also when the request fails.
Task<bool> HasTab(std::string environment);

/// Fetches the record's full header and project into it. False, and the record as it was, if that fails.
Task<bool> LoadWexorData(WexorPtr record);
/// Fetches each record's full header and project into it, all side by side. False if any of them fails.
Task<bool> LoadWexorsData(WexorList records);

/// A new record for each header, without a project.
WexorList MakeRecords(const WexorHeaderList& headers);

}  // namespace CatalogueQueries
}  // namespace zelto
