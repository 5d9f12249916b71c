/*
 * Builds a portrait as SVG text by picking one entry from each table of colours and shapes and
 * stacking them from back to front. The number seeds the generator, so it alone decides the picks.
 * The tables allow 7 x 7 x 5 x 5 x 4 = 4900 portraits, and different numbers may share one.
 */
#include "sandbox/pictures/Avatar.h"

#include <fmt/format.h>

#include <array>
#include <random>

namespace sandbox {
namespace {

constexpr std::array kBackgrounds = {"#7B5CFF", "#1FA9E8", "#17A374", "#B23AB8", "#3448C5", "#E0457B", "#4A3F9F"};
constexpr std::array kSkins = {"#FFC531", "#FF8A50", "#7FDBFF", "#FFB3C9", "#8CF0C8", "#F4F1FF", "#FFDD75"};

// Drawn behind the head, in the colour of the skin.
constexpr std::array kEars = {
    R"(<circle cx="18" cy="20" r="8"/><circle cx="46" cy="20" r="8"/>)",
    R"(<path d="M13 32L14 10L30 20zM51 32L50 10L34 20z"/>)",
    R"(<rect x="19" y="5" width="9" height="22" rx="4.5"/><rect x="36" y="5" width="9" height="22" rx="4.5"/>)",
    R"(<rect x="30.5" y="10" width="3" height="12"/><circle cx="32" cy="10" r="4"/>)",
    R"(<path d="M20 22L22 11L28 17L32 8L36 17L42 11L44 22z"/>)",
};

// Shapes without a fill of their own take the dark one of the group around them. The second entry
// is two literals joined into one string.
constexpr std::array kEyes = {
    R"(<circle cx="24" cy="35" r="3"/><circle cx="40" cy="35" r="3"/>)",
    R"(<g fill="white"><circle cx="24" cy="34" r="6"/><circle cx="40" cy="34" r="6"/></g>)"
    R"(<circle cx="25" cy="34" r="3"/><circle cx="41" cy="34" r="3"/>)",
    R"(<circle cx="32" cy="33" r="8" fill="white"/><circle cx="32" cy="33" r="4"/>)",
    R"(<path d="M15 30H49V35Q49 40 41 40Q34 40 33 34H31Q30 40 23 40Q15 40 15 35z"/>)",
    R"(<circle cx="24" cy="35" r="3"/><path d="M35 37Q40 28 45 37Q40 33 35 37z"/>)",
};

constexpr std::array kMouths = {
    R"(<path d="M24 44Q32 50 40 44Q32 55 24 44z"/>)",
    R"(<path d="M25 44H39Q39 52 32 52Q25 52 25 44z"/><ellipse cx="32" cy="50" rx="3.5" ry="2" fill="#FF5C8A"/>)",
    R"(<ellipse cx="32" cy="47" rx="3" ry="3.5"/>)",
    R"(<path d="M24 44H40Q38 51 32 51Q26 51 24 44z"/><rect x="29" y="44" width="6" height="3" fill="white"/>)",
};

}  // namespace

std::string AvatarSvg(unsigned number) {
    // The standard fixes this generator's output for a seed, so a number gives the same portrait
    // on every platform. Reordering the picks or resizing a table changes existing portraits.
    std::mt19937 random(number);
    // A draw of 17 among 7 backgrounds gives index 3, "#B23AB8".
    const auto pick = [&random](const auto& choices) { return choices[random() % choices.size()]; };
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="192" height="192">)";
    svg += fmt::format(R"(<rect width="64" height="64" fill="{}"/>)", pick(kBackgrounds));
    svg += fmt::format(R"(<g fill="{}">)", pick(kSkins));
    svg += pick(kEars);
    // The head reaches down to y = 78, past the view's 64, so the figure runs off the lower edge.
    // This also closes the skin group and opens the dark one for the eyes and mouth.
    svg += R"(<rect x="12" y="18" width="40" height="60" rx="19"/></g><g fill="#221E45">)";
    svg += pick(kEyes);
    svg += pick(kMouths);
    return svg + "</g></svg>";
}

}  // namespace sandbox
