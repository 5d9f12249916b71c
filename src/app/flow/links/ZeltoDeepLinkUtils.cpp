#include "app/flow/links/ZeltoDeepLinkUtils.h"

#include "platform/device/Activity.h"

namespace zelto {

void ZeltoDeepLinkUtils::Setup() {
    Activity& activity = Service<Activity>();
    activity.linkReceived.Subscribe(this, &ZeltoDeepLinkUtils::DoDeepLink);
    DoDeepLink(activity.LaunchLink());
}

void ZeltoDeepLinkUtils::DoDeepLink(const std::string& url) {
    link = url;
    onDeepLinkEvent.Raise();
}

}  // namespace zelto
