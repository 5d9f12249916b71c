#include "app/lobby/tiles/TileLinks.h"

#include "app/flow/links/DeepLinkScreenManager.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/TextUtils.h"
#include "platform/core/Services.h"
#include "platform/core/Strings.h"
#include "platform/device/AddressOpener.h"

namespace zelto::TileLinks {

std::string Find(const std::string& description) {
    const std::string address = TextUtils::TryGetLink(description);
    return address.empty() ? TextUtils::TryGetMixpanelLink(description) : address;
}

void Follow(const std::string& link, const Ref<Node>& spinner) {
    if (link.empty()) return;
    spinner->SetActive(true);
    AudioWrapper::I().PlaySfx("ok1");
    if (Strings::Contains(link, "mixpanelzelto")) {
        DeepLinkScreenManager::I().ForceLink(link);
    } else {
        Service<AddressOpener>().Open(link);
    }
    if (spinner) spinner->SetActive(false);
}

}  // namespace zelto::TileLinks
