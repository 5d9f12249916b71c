#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelto {

/// A name reduced to a number, so that comparing and looking up cost no more than with an integer.
/// A literal is reduced by the compiler: `name == "Speed"` is one comparison.
class WName {
public:
    /// The empty name.
    constexpr WName() = default;
    template <std::size_t N>
    consteval WName(const char (&literal)[N]) : WName(std::string_view(literal)) {}
    template <std::same_as<const char*> Pointer>
    constexpr WName(const Pointer& text) : WName(std::string_view(text)) {}
    WName(const std::string& text) : WName(std::string_view(text)) {}
    constexpr WName(std::string_view text) {
        for (const char character : text) key = (key ^ static_cast<std::uint8_t>(character)) * kPrime;
    }

    constexpr bool IsEmpty() const { return key == kBasis; }
    constexpr std::uint64_t Key() const { return key; }
    constexpr bool operator==(WName other) const { return key == other.key; }

private:
    // The 64-bit FNV-1a hash.
    static constexpr std::uint64_t kBasis = 0xCBF29CE484222325;
    static constexpr std::uint64_t kPrime = 0x100000001B3;

    std::uint64_t key = kBasis;
};

}  // namespace zelto

template <>
struct std::hash<zelto::WName> {
    std::size_t operator()(zelto::WName name) const noexcept { return name.Key(); }
};
