/*
 * Reads the update time and the file address of the first asset in a reply. The time decides
 * whether there is a result at all, while a missing address still gives one.
 */
#include "content/loading/AssetMetadata.h"

namespace zelto::ZeltoBuilder {
namespace {

// Cuts off the zone. The search starts at the first colon, which skips the hyphens of the date:
// "10:20:30+02:00" becomes "10:20:30". Without a colon or a zone the whole text is parsed.
std::optional<DateTime> ParseClockTime(std::string_view text) {
    const std::size_t zone = text.find_first_of("+-Z", text.find(':'));
    return DateTime::Parse(text.substr(0, zone));
}

}  // namespace

std::optional<AssetMetadata> AssetMetadata::Parse(const HTTPAsyncResponse& reply, AssetGroup group) {
    const Json asset = reply.DataAsJson()["objects"][0];
    const std::optional<DateTime> updatedAt = ParseClockTime(asset["updated_at"].AsString());
    if (!updatedAt) return std::nullopt;
    // The payload is a string that itself holds JSON, so it needs a second parse.
    const Json url = group == AssetGroup::kImagePreview ? asset["image_url"]
                                                        : Json::Parse(asset["payload"].AsString())["texture_url"];
    return AssetMetadata{*updatedAt, url.IsText() ? std::optional(url.AsString()) : std::nullopt};
}

}  // namespace zelto::ZeltoBuilder
