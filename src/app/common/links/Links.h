#pragma once

#include <string>

namespace zelto::Links {

/// Follows a link that the player tapped: one of the app's own at once, any other in the browser. An empty one does
/// nothing.
void Open(const std::string& link);

}  // namespace zelto::Links
