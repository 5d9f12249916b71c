/*
 * Builds the GET queries for tabs, placements, games, assets, frames and the client version. Each
 * one starts an ApiAddress with a resource name, adds its filters and ends in Get. The header
 * lookups all end in HeaderQuery, which leaves out a fixed set of fields; the overloads that take
 * lists first turn them into one comma-joined text. WexorDataAsync and WexorAssetAsync send what
 * their RestRequest siblings build, so a change to such a query reaches both forms.
 */
#include "platform/core/Strings.h"
#include "server/rest/ApiAddress.h"
#include "server/rest/ApiRequest.h"

namespace zelto::ZeltoBuilder::ApiRequest {
namespace {

// The literals join into one list, so each line but the last must end in a comma. Without it
// "stamp_counts" and "created_at" would merge into a single wrong name.
constexpr const char* kGameExclusions =
    "app_data,remix_source,archived,app_type,state,device_id,remix_locked,banned,unhandled_flag_count,stamp_counts,"
    "created_at,device_name,tags_list,published,client_version,_id,challenge,flag_count";

RestRequest HeaderQuery(const char* filter, Text urls) {
    return ApiAddress("wexors").Word("_exclude", kGameExclusions).Href(filter, urls).Agent().Get();
}

}  // namespace

RestRequest DiscoveryTabs(Text environment, int amount) {
    return ApiAddress("tabs")
        .Number("_limit", amount)
        .Word("_sort", ApiConsts::SORT_WEIGHT)
        .Agent()
        .Text("environments_list", environment)
        .Get();
}

RestRequest TabPlacements(Text tabUrl, Text sort, int amount, int skip) {
    return ApiAddress("placements")
        .Number("_limit", amount)
        .Href("tab.href", tabUrl)
        .Number("_skip", skip)
        .Word("_sort", sort)
        .Agent()
        .Get();
}

RestRequest WexorHeader(Text url) {
    return HeaderQuery("url", url);
}

RestRequest WexorHeaders(Text strWexorUrls) {
    return HeaderQuery("url$in", strWexorUrls);
}

RestRequest WexorHeaders(const std::vector<std::string>& wexorUrls) {
    return WexorHeaders(Strings::Join(wexorUrls, ","));
}

RestRequest WexorHeaders(const std::vector<ApiDataWexor>& wexors) {
    std::vector<std::string> urls;
    // Order and duplicates go into the query as they stand.
    for (const ApiDataWexor& wexor : wexors) urls.push_back(wexor.header.url);
    return WexorHeaders(urls);
}

RestRequest WexorHeaders(const std::vector<ApiDataPlacement>& placements) {
    std::vector<std::string> urls;
    for (const ApiDataPlacement& placement : placements) urls.push_back(placement.wexorHref);
    return WexorHeaders(urls);
}

RestRequest WexorData(Text wexorUrl, bool forceProd) {
    // There is no "_exclude" here, unlike in HeaderQuery, so "app_data" is not left out.
    return ApiAddress("wexors", forceProd).Href("url$in", wexorUrl).Agent().Get();
}

Task<HTTPReply> WexorDataAsync(Text wexorUrl, bool forceProd) {
    return WexorData(wexorUrl, forceProd).SendAsync();
}

RestRequest WexorAsset(Text assetID, bool forceProd) {
    // The caller gives the bare id and the prefix makes it an href: "a" becomes "/assets/a".
    return ApiAddress("assets", forceProd).Href("url$in", "/assets/" + assetID).Agent().Get();
}

Task<HTTPReply> WexorAssetAsync(Text assetID, bool forceProd) {
    return WexorAsset(assetID, forceProd).SendAsync();
}

RestRequest WexorAssets(const std::vector<std::string>& assetsIDs, int amount) {
    std::string hrefs;
    // The ids "a" and "b" give "/assets/a,/assets/b,", with the last comma kept. An empty list
    // gives an empty filter value.
    for (const std::string& id : assetsIDs) hrefs += "/assets/" + id + ",";
    return ApiAddress("assets").Href("url$in", hrefs).Agent().Number("_limit", amount).Get();
}

RestRequest WexorAssets(Text userHref, int amount, int skip) {
    return ApiAddress("assets")
        .Href("user.href$in", userHref)
        .Number("_limit", amount)
        .Number("_skip", skip)
        .Agent()
        .Get();
}

Task<HTTPReply> GetAllFrames() {
    return ApiAddress("assets").Word("asset_type", "frame").Get().SendAsync();
}

Task<HTTPReply> GetFrame(Text frameId) {
    return ApiAddress("assets").Href("url$in", frameId).Get().SendAsync();
}

RestRequest GetVersion() {
    return ApiAddress("client_version").Word("client", ApiConsts::Client).Get();
}

}  // namespace zelto::ZeltoBuilder::ApiRequest
