#include "app/services/links/ZeltoDeepLinkUtils.h"

#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/device/Activity.h"
#include "platform/device/AddressOpener.h"
#include "ui/windows/MessagePanel.h"

namespace zelto {
namespace {

/// The message for an address that could not be opened. A mail address is shown, to be written to by hand.
std::string NotOpenedMessage(const std::string& address) {
    constexpr std::string_view kMail = "mailto:";
    if (!Strings::ToLower(address).starts_with(kMail)) return "dsc_link_not_opened";
    const std::string recipient = address.substr(kMail.size(), address.find('?') - kMail.size());
    return Format(Localization::GetString("dsc_mail_not_opened"), recipient);
}

}  // namespace

void ZeltoDeepLinkUtils::Setup() {
    Activity& activity = Service<Activity>();
    activity.linkReceived.Subscribe(this, &ZeltoDeepLinkUtils::DoDeepLink);
    DoDeepLink(activity.LaunchLink());
    // Without this, a tap on a link that the desktop cannot open would go unanswered.
    Service<AddressOpener>().failed.Resubscribe(
        this, [](const std::string& address) { MessagePanel::ShowFailure(NotOpenedMessage(address)); });
}

void ZeltoDeepLinkUtils::DoDeepLink(const std::string& url) {
    link = url;
    onDeepLinkEvent.Raise();
}

}  // namespace zelto
