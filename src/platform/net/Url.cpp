/*
 * Splits an address into lower-case scheme, host and port with libcurl's URL parser, after
 * escaping what a request line cannot carry, and recognises loopback hosts from the parsed host.
 */
#include "platform/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "platform/core/Strings.h"

namespace zelto {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // The flag fills in the scheme's port when none is written, so an https address without a port
    // equals one that spells out 443.
    if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return Strings::ToLower(text);
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view address) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, Sendable(address).c_str(), 0) != CURLUE_OK) return std::nullopt;
    Url parts{PartOf(url.get(), CURLUPART_SCHEME), PartOf(url.get(), CURLUPART_HOST),
              PartOf(url.get(), CURLUPART_PORT)};
    if (parts.host.empty()) return std::nullopt;
    return parts;
}

std::string Url::Sendable(std::string_view address) {
    std::string sendable;
    for (const char character : address) {
        // A '%' passes, so existing escapes are not escaped twice.
        if (character > ' ' && character <= '~') {
            sendable += character;
        } else {
            sendable += Strings::UrlEscape({&character, 1});
        }
    }
    return sendable;
}

bool Url::IsLoopback() const {
    in_addr address{};
    // The whole block whose first byte is 127 counts, and `ntohl` puts that byte on top for the
    // shift.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace zelto
