/*
 * Reads a tile's kind out of a competition's first tag. Feed and store share one parser and differ
 * only in the table they pass, so one word can give different tiles: "promo" is `Promo` in the
 * feed and `Banner` in the store.
 */
#include "app/common/tiles/LobbyUtils.h"

#include <span>

#include "platform/core/Strings.h"

namespace zelto::LobbyUtils {
namespace {

using enum LobbyTileTypes;
using Kind = std::pair<std::string_view, LobbyTileTypes>;

// The names must be in lower case, because `KindOf` lowers the tag's field before it compares.
constexpr Kind kFeedKinds[] = {
    {"normal", Normal},
    {"sub-only", SubOnly},
    {"promo", Promo},
    {"first time", FirstTime},
    {"forfun", Just4Fun},
    {"normal-nosubmit", NormalNoSubmit},
    {"sub-only-nosubmit", SubOnlyNoSubmit},
};

// The three kinds without a name make no tile.
constexpr Kind kStoreKinds[] = {
    {"promo", Banner},           {"sub-only", LobbyTileTypes{7}},   {"forfun", LobbyTileTypes{8}},
    {"gems", LobbyTileTypes{9}}, {"internal-store", InternalStore}, {"box", Box},
};

// "a:b:Sub-Only" splits into three fields, the last is lowered to "sub-only", and the feed's table
// gives `SubOnly`. "a:b" has two fields, so it ends as `Normal` before `fields[2]` is read. Later
// tags are not looked at.
LobbyTileTypes KindOf(const std::vector<std::string>& tags, std::span<const Kind> kinds) {
    if (tags.empty()) return Normal;
    const std::vector<std::string> fields = Strings::Split(tags.front(), ':');
    if (fields.size() < 3) return Normal;
    const auto kind = std::ranges::find(kinds, Strings::ToLower(fields[2]), &Kind::first);
    return kind == kinds.end() ? Normal : kind->second;
}

}  // namespace

LobbyTileTypes GetLobbyFeedTileType(const std::vector<std::string>& tags) {
    return KindOf(tags, kFeedKinds);
}

LobbyTileTypes GetLobbyStoreTileType(const std::vector<std::string>& tags) {
    return KindOf(tags, kStoreKinds);
}

}  // namespace zelto::LobbyUtils
