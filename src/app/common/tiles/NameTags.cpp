/*
 * Finds and strips the bracketed tags of competition names by plain text search. The version check
 * and the removal both rely on `LobbyVersions`, so a malformed lobby tag neither restricts a name
 * nor is cut from it. `DisplayName` chains the removals: lobby tags, then form tags, then the
 * promotion tag.
 */
#include "app/common/tiles/NameTags.h"

#include <vector>

#include "app/common/tiles/LobbyTileForm.h"
#include "platform/core/Strings.h"

namespace zelto::NameTags {
namespace {

constexpr std::string_view kLobbyPrefix = "[lobby_";
constexpr std::string_view PROMO_ID_PREFIX = "[id_";

/// The digits of each lobby tag.
std::vector<std::string> LobbyVersions(const std::string& name) {
    std::vector<std::string> versions;
    // The search goes on one character after the last match, so a malformed tag does not hide a
    // good one behind it.
    for (size_t tag = name.find(kLobbyPrefix); tag != std::string::npos; tag = name.find(kLobbyPrefix, tag + 1)) {
        const size_t first = tag + kLobbyPrefix.size();
        const size_t end = name.find_first_not_of("0123456789", first);
        // Refuses "[lobby_]", which has no digits, and "[lobby_2x]", which does not close after
        // them. The test for `npos` has to come before `name[end]` is read.
        if (end != std::string::npos && end > first && name[end] == ']')
            versions.push_back(name.substr(first, end - first));
    }
    return versions;
}

}  // namespace

bool AllowsLobbyVersion(const std::string& name, int version) {
    const std::vector<std::string> versions = LobbyVersions(name);
    const auto matches = [version](const std::string& digits) { return Strings::ParseInt(digits) == version; };
    return versions.empty() || std::ranges::any_of(versions, matches);
}

std::string WithoutLobbyTags(const std::string& name) {
    std::string rest = name;
    for (const std::string& digits : LobbyVersions(name)) {
        rest = Strings::Replace(rest, std::string(kLobbyPrefix) + digits + "]", "");
    }
    return rest;
}

std::string PromoID(const std::string& name) {
    const size_t start = name.find(PROMO_ID_PREFIX);
    // Without the prefix `start` is `npos`, and a search from there finds nothing, so the test of
    // `end` covers both a missing tag and a missing bracket.
    const size_t end = name.find(']', start);
    // In "Cup [id_spring]" the brackets are at 4 and 14, so nine characters from 5 are taken:
    // "id_spring". The "id_" stays in the result, and `DisplayName` counts on that when it
    // rebuilds the tag.
    return end == std::string::npos ? "" : name.substr(start + 1, end - start - 1);
}

std::string DisplayName(const std::string& name) {
    const std::string shown = LobbyTileForm::WithoutFormTags(WithoutLobbyTags(name));
    const std::string promoID = PromoID(shown);
    return promoID.empty() ? shown : Strings::Replace(shown, "[" + promoID + "]", "");
}

}  // namespace zelto::NameTags
