/*
 * Turns each analytics call into a JSON object and appends it to the report file. Calls that carry
 * details go through one function that masks phone numbers and e-mail addresses first, while those
 * without details write to the file directly. Registered super properties are held in memory and
 * added to each tracked event.
 */
#include "platform/device/Analytics.h"

#include <algorithm>
#include <optional>

namespace zelto {
namespace {

constexpr std::size_t kShortestPhoneNumber = 7, kLongestPhoneNumber = 15, kDigitsShown = 2;
constexpr std::string_view kHidden = "***";

bool IsPhoneNumber(std::string_view text) {
    // The plus sign does not count toward the 7 to 15 digits. Spaces or dashes make the text
    // something other than a phone number here.
    if (text.starts_with('+')) text.remove_prefix(1);
    return text.size() >= kShortestPhoneNumber && text.size() <= kLongestPhoneNumber &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The domain of an address such as "ann@example.com", or nothing.
std::optional<std::string_view> EmailDomain(std::string_view text) {
    const std::size_t at = text.find('@');
    // Wants exactly one "@", with something before it; the next test wants a dot after it. So
    // "@ann" and "a@b" are not addresses.
    if (at == 0 || at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return {};
    const std::string_view domain = text.substr(at + 1);
    if (domain.find('.') == std::string_view::npos) return {};
    return domain;
}

/// `value` with phone numbers and e-mail addresses masked, however deep.
Json Masked(const Json& value) {
    if (value.IsArray()) {
        Json masked = Json::Array();
        for (const Json& item : value.Items()) masked.Add(Masked(item));
        return masked;
    }
    if (value.IsObject()) {
        Json masked = Json::Object();
        for (const auto& [key, member] : value.Members()) masked.Set(key, Masked(member));
        return masked;
    }
    if (!value.IsText()) return value;
    const std::string text = value.AsString();
    // A match has at least seven characters, so the subtraction cannot wrap: "+1234567" becomes
    // "***67".
    if (IsPhoneNumber(text)) return std::string(kHidden) + text.substr(text.size() - kDigitsShown);
    if (const auto domain = EmailDomain(text)) return std::string(kHidden) + "@" + std::string(*domain);
    return value;
}

}  // namespace

void Analytics::Register(std::string_view name, const Json& value) {
    // Kept unmasked; the masking is done anew each time the properties are written with an event.
    superProperties.Set(name, value.Clone());
    AppendProperty("Register", name, value);
}

void Analytics::Track(std::string_view name, const Json& properties) {
    Append("Track", Json::Object({{"name", name}, {"properties", properties}, {"superProperties", superProperties}}));
}

// Details have to be written through here, since `file.Append` on its own is given them unmasked.
void Analytics::Append(std::string_view call, const Json& details) {
    file.Append(call, Masked(details));
}

void Analytics::AppendProperty(std::string_view call, std::string_view name, const Json& value) {
    Append(call, Json::Object({{"name", name}, {"value", value}}));
}

}  // namespace zelto
