/*
 * Converts entries of the library lists from JSON into records and writes a record back out as
 * JSON text. Behaviours and UI elements get their common fields from one shared helper as the base
 * is built, and their constructor bodies then add what differs. Sprites use other keys, so their
 * whole base is built in one initializer.
 */
#include "content/library/LibraryData.h"

namespace zelto::ZeltoBuilder {
namespace {

/// The length of ".png".
constexpr std::size_t kExtensionLength = 4;

// Compares lengths before subtracting, because the unsigned difference would wrap around for a
// short text. "Ball.png" with 0 and 4 gives "Ball"; "abc" with the same cuts gives an empty
// string.
std::string Trimmed(const std::string& text, std::size_t atStart, std::size_t atEnd) {
    return text.size() < atStart + atEnd ? std::string() : text.substr(atStart, text.size() - atStart - atEnd);
}

// The icon path is written without an extension: "Ball.png" becomes "Textures Imported/Ball".
LibraryDataCommon BuiltInEntry(const Json& entry) {
    return {.id = entry["asset_uuid"].AsString(),
            .name = entry["name"].AsString(),
            .iconUrl = "Textures Imported/" + Trimmed(entry["icon_filename"].AsString(), 0, kExtensionLength),
            .assetType = entry["asset_type"].AsString(),
            .cached = true};
}

}  // namespace

// textureUrl is not part of the text.
std::string LibraryDataCommon::ToJSONString() const {
    const Json record = Json::Object({{"id", id},
                                      {"name", name},
                                      {"iconUrl", iconUrl},
                                      {"className", className},
                                      {"attributes", attributes},
                                      {"assetType", assetType},
                                      {"userHref", userHref},
                                      {"cached", cached}});
    return record.Dump();
}

LibraryDataBehaviour::LibraryDataBehaviour(const Json& entry) : LibraryDataCommon(BuiltInEntry(entry)) {
    className = entry["class_name"].AsString();
    attributes = entry["attributes"].AsString();
}

LibraryDataUIElement::LibraryDataUIElement(const Json& entry) : LibraryDataCommon(BuiltInEntry(entry)) {
    // Only the first behaviour of the entry names the class; later ones are ignored.
    className = entry["behaviors"][0]["name"].AsString();
}

// The payload is JSON text with one extra character at each end, cut off before parsing:
// `[{"texture_url": "u"}]` would leave the object inside the brackets.
LibraryDataSprite::LibraryDataSprite(const Json& entry)
    : LibraryDataCommon{.id = entry["_id"].AsString(),
                        .name = entry["name"].AsString(),
                        .iconUrl = entry["image_url"].AsString(),
                        .className = "WSpriteBehavior",
                        .assetType = entry["asset_type"].AsString(),
                        .userHref = entry["user"]["href"].AsString(),
                        .textureUrl = Json::Parse(Trimmed(entry["payload"].AsString(), 1, 1))["texture_url"].AsString(),
                        .cached = entry["cached"].AsBool()} {}

}  // namespace zelto::ZeltoBuilder
