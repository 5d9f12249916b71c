/*
 * Finds the link that the text of a promotion or banner carries and opens it, with a spinner
 * switched on around the call.
 */
#include "app/lobby/tiles/TileLinks.h"

#include "app/common/links/Links.h"
#include "foundation/TextUtils.h"

namespace zelto::TileLinks {

std::string Find(const std::string& description) {
    const std::string address = TextUtils::TryGetLink(description);
    return address.empty() ? TextUtils::TryGetMixpanelLink(description) : address;
}

void Follow(const std::string& link, const Ref<Node>& spinner) {
    if (link.empty()) return;
    spinner->SetActive(true);
    Links::Open(link);
    // Tested again because the node may have gone while the link was opened.
    if (spinner) spinner->SetActive(false);
}

}  // namespace zelto::TileLinks
