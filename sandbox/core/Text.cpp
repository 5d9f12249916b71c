/*
 * Plain helpers for text: splitting, replacing, parsing whole numbers, URL coding and reading a
 * file. They keep no state and work byte by byte, so a character of several UTF-8 bytes is handled
 * as separate bytes.
 */
#include "sandbox/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace sandbox {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        // "a,,b," gives "a" and "b", and an empty text gives no pieces.
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so `to` may contain `from`: replacing "a" by
    // "aa" in "a" ends after one step. `from` must not be empty, since an empty text is found
    // everywhere.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ToLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool ConsistsOf(std::string_view text, std::string_view alphabet) {
    return text.find_first_not_of(alphabet) == std::string_view::npos;
}

std::optional<long long> ParseInteger(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parser stops at the first character it cannot use, so "12a" is turned down by the check
    // on `end`. An empty text, a leading "+" or space and a number too large give an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_') {
            encoded += static_cast<char>(c);
        } else {
            // A space becomes "%20", and "é" in UTF-8 becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both characters after the "%" must be hex digits; otherwise, as in "%zz" or a final
        // "%4", the "%" stays as it is. "%2B" gives a real "+", because only a bare one turns into
        // a space.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace sandbox
