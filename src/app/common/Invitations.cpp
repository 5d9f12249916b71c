/*
 * Passes on the user's referral text in two ways, through the share sheet or as a prepared SMS to
 * a contact, and reports each to analytics. Both ways build the text from the localized template
 * and the current handle.
 */
#include "app/common/Invitations.h"

#include <algorithm>

#include "app/common/catalogue/CompetitonWexors.h"
#include "app/services/reporting/AppsFlyerWrapper.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/ShareSheet.h"
#include "server/UserData.h"
#include "server/rest/ApiConsts.h"

namespace zelto::Invitations {
namespace {

std::string ReferralText() {
    return Format(Localization::GetString("lbl_share_text"), UserData::I().CurrentUser().handle);
}

}  // namespace

void ShareReferral(const std::string& inviteType) {
    const std::string subject = ZeltoBuilder::ApiConsts::MakerName() + " Referral";
    // Nothing is read back from the sheet, so the reports below count its opening and not a
    // completed share.
    Service<ShareSheet>().Share({subject, Localization::GetString("lbl_select_share"), ReferralText()});

    UserData& user = UserData::I();
    const std::string& code = user.CurrentUser().handle;
    MixpanelWrapper::I().OnReferralShared(user.UserID(), CompetitonWexors::CurrentWexor().header.name,
                                          user.PlatformSignIn(), code, inviteType);
    AppsFlyerWrapper::I().OnReferralShared(user.UserID(), code);
}

void InviteContact(const std::string& phoneNumbers) {
    Log::Info("SMS attempt");
    std::vector<std::string> numbers = Strings::Split(phoneNumbers, "||");
    // Empty pieces, as a leading "||" can leave, must go before the first number is picked.
    std::erase(numbers, "");
    // Returns before the report, so a contact without a number is not counted as invited.
    if (numbers.empty()) return;
    std::string& number = numbers.front();
    // "+1 (23) 45" becomes "12345"; other signs, such as hyphens, stay.
    std::erase_if(number, [](char sign) { return sign == '(' || sign == ')' || sign == '+' || sign == ' '; });

    MixpanelWrapper::I().OnFriendInvited(UserData::I().UserID(), UserData::I().PlatformSignIn(), "Contacts");
    const std::string address =
        Format("sms:{0}?body={1}", Strings::UrlEscape(number), Strings::UrlEscape(ReferralText()));
    Service<AddressOpener>().Open(address);
    Log::Info("SMS request {}", address);
}

}  // namespace zelto::Invitations
