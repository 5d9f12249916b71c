#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kHexDigits = "0123456789abcdef";
inline constexpr std::string_view kLowerCaseAndDigits = "abcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::string_view kUpperCaseAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// The pieces of `text` between separators, empty ones left out.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string ToLower(std::string text);
bool ConsistsOf(std::string_view text, std::string_view alphabet);
/// None unless the whole text is a decimal number that fits.
std::optional<long long> ParseInteger(std::string_view text);

std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

/// The file's bytes. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace sandbox
