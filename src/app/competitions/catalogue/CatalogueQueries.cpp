/*
 * Follows the catalogue's requests from an environment to its first tab, from there to the
 * placements and then to their headers, and separately fills records with their full data. Each
 * step needs the reply of the one before, so a failure ends the chain with `Failed`. Results go
 * back to the caller, which decides what to store.
 */
#include "app/competitions/catalogue/CatalogueQueries.h"

#include "server/records/ApiDataTab.h"
#include "server/rest/ApiRequest.h"

namespace zelto::CatalogueQueries {
namespace {

using namespace ZeltoBuilder;
using Outcome = TabContents::Outcome;

// Start is inclusive and end exclusive: a competition that starts at `now` runs, one that ends at
// `now` does not. Placements that got no header are left out. Taking `now` once judges them all by
// the same moment.
WexorHeaderList GetActualPlacements(const std::vector<ApiDataPlacement>& placements) {
    const DateTime now = DateTime::UtcNow();
    WexorHeaderList running;
    for (const ApiDataPlacement& placement : placements) {
        const auto& header = placement.wexorHeader;
        if (header && header->competitionStartOn <= now && now < header->competitionEndOn) running.push_back(*header);
    }
    return running;
}

Task<TabContents> LoadWexors(std::string tabUrl, int amount) {
    const HTTPReply placed = co_await ApiRequest::TabPlacements(tabUrl, ApiConsts::SORT_WEIGHT, amount).SendAsync();
    if (!IsCollection(placed)) co_return {Outcome::Failed};
    std::vector<ApiDataPlacement> placements = ApiDataPlacement::Create(placed->DataAsText());
    // Kept apart from a failure because callers react differently to the two. It also spares a
    // request for the headers of nothing.
    if (placements.empty()) co_return {Outcome::NothingPlaced};

    const HTTPReply described = co_await ApiRequest::WexorHeaders(placements).SendAsync();
    if (!IsCollection(described)) co_return {Outcome::Failed};
    const WexorHeaderList headers = ApiDataWexorHeader::Create(described->DataAsText());
    for (ApiDataPlacement& placement : placements) placement.InitWexorHeader(headers);
    // `Placed` with an empty list is possible: there are placements, but none of them runs now.
    co_return {Outcome::Placed, GetActualPlacements(placements)};
}

}  // namespace

Task<TabContents> LoadTabs(std::string environment, int amount) {
    const HTTPReply reply = co_await ApiRequest::DiscoveryTabs(environment).SendAsync();
    if (!IsCollection(reply)) co_return {Outcome::Failed};
    const std::vector<ApiDataTab> tabs = ApiDataTab::Create(reply->DataAsText());
    if (tabs.empty()) co_return {Outcome::NothingPlaced};
    // Only the first tab counts; further ones are ignored.
    co_return co_await LoadWexors(tabs.front().url, amount);
}

Task<bool> HasTab(std::string environment) {
    const HTTPReply reply = co_await ApiRequest::DiscoveryTabs(environment).SendAsync();
    co_return IsCollection(reply) && !ApiDataTab::Create(reply->DataAsText()).empty();
}

Task<bool> LoadWexorData(WexorPtr record) {
    const HTTPReply reply = co_await ApiRequest::WexorData(record->header.url).SendAsync();
    auto game = Succeeded(reply) ? ApiDataWexor::Create(reply->DataAsText()) : std::nullopt;
    // Overwrites the shared object instead of replacing the pointer, so everyone who holds this
    // record sees the new data.
    if (game) *record = std::move(*game);
    co_return game.has_value();
}

Task<bool> LoadWexorsData(WexorList records) {
    std::vector<Task<bool>> loads;
    for (const WexorPtr& record : records) loads.push_back(LoadWexorData(record));
    bool complete = true;
    // The await stands left of `&&`, so each load is waited for even after an earlier one has
    // failed.
    for (const Task<bool>& load : loads) complete = co_await load && complete;
    co_return complete;
}

WexorList MakeRecords(const WexorHeaderList& headers) {
    WexorList records;
    for (const auto& header : headers) records.push_back(std::make_shared<ApiDataWexor>(ApiDataWexor::Create(header)));
    return records;
}

}  // namespace zelto::CatalogueQueries
