#pragma once

#include <string>

/// The bracketed tags in a competition's name that the feed reads. `LobbyTileForm` has those of the tile's form.
namespace zelto::NameTags {

/// True when the name has no tag like "[lobby_2]", or one that names this version.
bool AllowsLobbyVersion(const std::string& name, int version);
std::string WithoutLobbyTags(const std::string& name);

/// "id_spring" for a name with "[id_spring]"; empty without such a tag.
std::string PromoID(const std::string& name);

/// The name as it is shown: without lobby, form and promotion tags.
std::string DisplayName(const std::string& name);

}  // namespace zelto::NameTags
