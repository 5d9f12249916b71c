/*
 * Turns text into colours: ParseHtmlColor() widens the short hex forms, looks other text up by
 * name, and leaves what is no name to ParseHexColor().
 */
#include "platform/core/ColorText.h"

#include <charconv>
#include <string>

#include "platform/core/Strings.h"

namespace zelto {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
    {"aqua", 0x00FFFF},   {"black", 0x000000},  {"blue", 0x0000FF},  {"cyan", 0x00FFFF},   {"fuchsia", 0xFF00FF},
    {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"lime", 0x00FF00},   {"magenta", 0xFF00FF},
    {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000}, {"orange", 0xFFA500}, {"purple", 0x800080},
    {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},  {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
};

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    // Parsing stops at the first character that is not a hex digit, so all were digits only if it
    // reached the end. Eight digits just fit the 32 bits.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return std::nullopt;
    // For "#FF000080" the shift leaves 0xFF0000, and the low byte 0x80 gives an alpha of 128 /
    // 255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 0xFF) / 255.0f);
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#') && (text.size() == 4 || text.size() == 5)) {
        std::string doubled = "#";
        // Each digit is written twice: "#F80" becomes "#FF8800".
        for (const char digit : text.substr(1)) doubled.append(2, digit);
        return ParseHexColor(doubled);
    }
    const std::string lower = Strings::ToLower(text);
    for (const auto& [name, rgb] : kNames) {
        if (name == lower) return Color::Hex(rgb);
    }
    return ParseHexColor(text);
}

}  // namespace zelto
