/*
 * Escapes text byte by byte in one loop, whose two callers differ in the marks they let through
 * and in how they write a space; it also looks for parent segments in paths.
 */
#include "server/rest/UrlText.h"

#include <fmt/core.h>

namespace zelto::UrlText {
namespace {

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string EscapeExcept(std::string_view text, std::string_view safeMarks, std::string_view space) {
    std::string escaped;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || safeMarks.find(c) != std::string_view::npos) {
            escaped += c;
        } else if (c == ' ') {
            escaped += space;
        } else {
            // The cast keeps bytes above 0x7F from turning negative: "é" in UTF-8 becomes
            // `%c3%a9`.
            escaped += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

std::string Escape(std::string_view text) {
    return EscapeExcept(text, "-._~()*", "+");
}

std::string EscapeHref(std::string_view href) {
    return EscapeExcept(href, "-_.~/,", "%20");
}

bool ClimbsUp(std::string_view path) {
    // The added slashes let one search cover both ends: `..` becomes `/../` and matches, `a..b`
    // does not.
    return fmt::format("/{}/", path).find("/../") != std::string::npos;
}

}  // namespace zelto::UrlText
