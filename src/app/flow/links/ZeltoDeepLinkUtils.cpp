#include "app/flow/links/ZeltoDeepLinkUtils.h"

#include "platform/device/Activity.h"
#include "platform/device/AddressOpener.h"
#include "ui/windows/MessagePanel.h"

namespace zelto {

void ZeltoDeepLinkUtils::Setup() {
    Activity& activity = Service<Activity>();
    activity.linkReceived.Subscribe(this, &ZeltoDeepLinkUtils::DoDeepLink);
    DoDeepLink(activity.LaunchLink());
    // Without this, a tap on a link that the desktop cannot open would go unanswered.
    Service<AddressOpener>().failed.Resubscribe(
        this, [](const std::string&) { MessagePanel::ShowFailure("dsc_link_not_opened"); });
}

void ZeltoDeepLinkUtils::DoDeepLink(const std::string& url) {
    link = url;
    onDeepLinkEvent.Raise();
}

}  // namespace zelto
