/*
 * Checks an address against a short list of schemes and passes it to xdg-open, reporting by return
 * value and by event. A failure can come at once, or later through the callback.
 */
#include "platform/device/AddressOpener.h"

#include <algorithm>

#include "platform/core/Services.h"
#include "platform/core/Strings.h"
#include "platform/device/Desktop.h"
#include "platform/net/Url.h"

namespace zelto {
namespace {

constexpr std::string_view kAllowedStarts[] = {"http://", "https://", "mailto:", "sms:"};

bool IsAllowed(std::string_view address) {
    const std::string lowered = Strings::ToLower(address);
    return std::ranges::any_of(kAllowedStarts, [&](std::string_view start) { return lowered.starts_with(start); });
}

}  // namespace

bool AddressOpener::Open(std::string_view address) {
    const std::string sendable = Url::Sendable(address);
    // Tests the converted address, the very text that is launched below, and not the one given.
    if (!IsAllowed(sendable)) {
        Log::Warning("Refused to open an address that is not http, https, mailto or sms");
        return Fail(address);
    }
    // Holds its own copy of the address, because the view may no longer be valid when the program
    // ends. `failed` can thus follow an `opened` for the same address.
    const auto onEnd = [this, given = std::string(address)](bool succeeded) {
        if (succeeded) return;
        Log::Warning("Cannot open an address: xdg-open found no program for it");
        Fail(given);
    };
    // With no `Desktop` service nothing is launched, and the address still counts as taken.
    if (auto* desktop = FindService<Desktop>(); desktop && !desktop->Launch({"xdg-open", sendable}, onEnd)) {
        Log::Warning("Cannot open an address: xdg-open did not start");
        return Fail(address);
    }
    opened.Raise(std::string(address));
    return true;
}

bool AddressOpener::Fail(std::string_view address) {
    failed.Raise(std::string(address));
    return false;
}

}  // namespace zelto
