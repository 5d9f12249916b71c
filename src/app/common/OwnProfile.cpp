/*
 * Checks a typed name or email on the device, sends a change to the server, and passes the
 * accepted profile on to the game backend. `ChangeHandleOrEmail` does not call the validators
 * itself, so a caller has to run them first, and `Publish` is a separate step for after a
 * successful change.
 */
#include "app/common/OwnProfile.h"

#include <algorithm>

#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "server/UserData.h"
#include "server/backend/GamesparksManager.h"
#include "server/rest/ApiRequest.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto::OwnProfile {
namespace {

constexpr std::size_t kShortestName = 3;
constexpr std::size_t kLongestName = 30;
// The limit that DNS sets for one label of a host name.
constexpr std::size_t kLongestLabel = 63;
/// What mail can carry; the server refuses longer addresses as malformed.
constexpr std::size_t kLongestEmail = 254;
constexpr std::size_t kShortestTopLevel = 2;
constexpr std::size_t kLongestTopLevel = 6;
constexpr int kConflict = 409;

constexpr bool IsLetter(char sign) {
    return (sign >= 'a' && sign <= 'z') || (sign >= 'A' && sign <= 'Z');
}

/// Not empty, and made of ASCII letters, digits and `others`.
bool IsWord(std::string_view text, std::string_view others) {
    return !text.empty() && std::ranges::all_of(text, [&](char sign) {
        return IsLetter(sign) || Strings::IsDigit(sign) || others.find(sign) != others.npos;
    });
}

bool IsLocalPart(std::string_view text) {
    if (!text.empty() && text.find_first_not_of('"') == text.npos) return true;
    // Each run between dots has to be a word by itself, so an empty run is refused.
    return std::ranges::all_of(Strings::Split(text, '.'),
                               [](std::string_view run) { return IsWord(run, "!#$%&'*+-/=?^_`{|}~"); });
}

bool IsLabel(std::string_view label) {
    // `IsWord` comes first because it refuses an empty label, on which `front()` and `back()`
    // would be undefined.
    return IsWord(label, "-") && label.size() <= kLongestLabel && label.front() != '-' && label.back() != '-';
}

bool IsDomain(std::string_view text) {
    // One closing dot is legal in a full domain name, so "example.com." is judged as
    // "example.com".
    if (text.ends_with('.')) text.remove_suffix(1);
    const std::vector<std::string> labels = Strings::Split(text, '.');
    const std::string& top = labels.back();
    return labels.size() > 1 && std::ranges::all_of(labels, IsLabel) && std::ranges::all_of(top, IsLetter) &&
           top.size() >= kShortestTopLevel && top.size() <= kLongestTopLevel;
}

}  // namespace

bool IsValidName(std::string_view name) {
    // Sizes count bytes, which equal characters here since `IsWord` lets only ASCII through.
    return name.size() >= kShortestName && name.size() <= kLongestName && IsWord(name, "_-.");
}

std::string NameRuleText(const std::string& typed) {
    // A name typed as "Anna" gets the text that shows "anna"; one already in lower case gets the
    // general rule.
    const std::string kept = Strings::ToLower(typed);
    return kept == typed ? Localization::GetString("dsc_name_rule")
                         : Format(Localization::GetString("dsc_name_lower_case"), kept);
}

bool IsValidEmail(std::string_view email) {
    const std::size_t at = email.find('@');
    // The test for `npos` must precede the `substr` calls, as `at + 1` would wrap round to 0. The
    // split is at the first "@", so a second one lands in the domain, where no label may contain
    // it.
    return email.size() <= kLongestEmail && at != email.npos && IsLocalPart(email.substr(0, at)) &&
           IsDomain(email.substr(at + 1));
}

Task<bool> ChangeHandleOrEmail(std::string handle, std::string paymentEmail) {
    const HTTPReply reply = co_await ZeltoBuilder::ApiRequest::ChangeHandleAsync(handle, paymentEmail);
    // Without a reply the result is false and no window opens here; the branches below handle only
    // replies that report a failure.
    if (!reply || reply->IsSuccess()) co_return reply.has_value();
    if (reply->StatusCode() == kConflict) {
        Windows::Open(WindowNames::kPaypalWarningScreen);
    } else {
        MessagePanel::ShowFailure("dsc_username_error");
    }
    co_return false;
}

Task<> Publish() {
    UserData& user = UserData::I();
    // This very reload is awaited: the next status event may be that of an earlier one, with the old name.
    if (user.IsUserLoggedIn()) co_await user.DownoadUserData();
    // The name and picture are read after the wait, so they are those of the reload. A user who is
    // not logged in skips it, and what is held already is sent.
    co_await GamesparksManager::I().UpdatePlayerProfileInfos(user.lastUserName, user.CurrentUser().imageUrl);
}

}  // namespace zelto::OwnProfile
