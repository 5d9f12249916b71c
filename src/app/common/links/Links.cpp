/*
 * Plays the tap sound, then hands a link that contains the app's own scheme name to
 * DeepLinkScreenManager and any other to the device's address opener.
 */
#include "app/common/links/Links.h"

#include "app/common/links/DeepLinkScreenManager.h"
#include "content/sound/AudioWrapper.h"
#include "platform/core/Strings.h"
#include "platform/device/AddressOpener.h"

namespace zelto::Links {

void Open(const std::string& link) {
    if (link.empty()) return;
    AudioWrapper::I().PlaySfx("ok1");
    if (Strings::Contains(link, "mixpanelzelto")) {
        DeepLinkScreenManager::I().ForceLink(link);
    } else {
        Service<AddressOpener>().Open(link);
    }
}

}  // namespace zelto::Links
