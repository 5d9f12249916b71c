#pragma once

#include <string>

#include "platform/scene/Node.h"

/// Where promotions and banners lead.
namespace zelto::TileLinks {

/// The first web address in the description, else its first in-app link; empty when it has neither.
std::string Find(const std::string& description);

/// Hands an in-app link to the app and any other to the browser, with `spinner` shown meanwhile. An empty link leads
/// nowhere.
void Follow(const std::string& link, const Ref<Node>& spinner);

}  // namespace zelto::TileLinks
