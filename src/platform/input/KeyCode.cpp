/*
 * Translates between key codes and their names through one table indexed by code. `Names` builds
 * it on first use from compact runs of consecutive keys and keeps it for the rest of the program.
 * `KeyName` indexes the table directly, while `KeyFromName` searches it from code 0 upwards.
 */
#include "platform/input/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace zelto {
namespace {

/// Names of keys with consecutive codes, separated by blanks.
struct NamedRun {
    KeyCode first;
    std::string_view names;
};

// Each blank moves on by one code, so the names must follow the numbering without gaps. `Return +
// -1` starts at 12, which makes "Clear" 12 and "Return" 13. Letters have upper-case names but the
// codes of the lower-case characters.
constexpr NamedRun kNamedRuns[] = {
    {KeyCode::Backspace, "Backspace Tab"},
    {KeyCode::Return + -1, "Clear Return"},
    {KeyCode::Pause, "Pause"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space,
     "Space Exclaim DoubleQuote Hash Dollar Percent Ampersand Quote LeftParen RightParen Asterisk Plus Comma Minus "
     "Period Slash"},
    {KeyOf(':'), "Colon Semicolon Less Equals Greater Question At"},
    {KeyOf('['), "LeftBracket Backslash RightBracket Caret Underscore BackQuote"},
    {KeyOf('a'), "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"},
    {KeyOf('{'), "LeftCurlyBracket Pipe RightCurlyBracket Tilde Delete"},
    {KeyCode::KeypadPeriod, "KeypadPeriod KeypadDivide KeypadMultiply KeypadMinus KeypadPlus KeypadEnter KeypadEquals"},
    {KeyCode::UpArrow, "UpArrow DownArrow RightArrow LeftArrow Insert Home End PageUp PageDown"},
    {KeyCode::Numlock, "Numlock CapsLock ScrollLock RightShift LeftShift RightControl LeftControl RightAlt LeftAlt"},
};

/// Keys whose names are a prefix and a number.
struct NumberedRun {
    KeyCode first;
    std::string_view prefix;
    // The number in the name of `first`, and the last one, included: F1 to F15 fill codes 282 to
    // 296.
    int firstNumber, lastNumber;
};

constexpr NumberedRun kNumberedRuns[] = {
    {KeyOf('0'), "Alpha", 0, 9},
    {KeyCode::Keypad0, "Keypad", 0, 9},
    {KeyCode::F1, "F", 1, 15},
    {KeyCode::Mouse0, "Mouse", 0, 6},
    {KeyCode::JoystickButton0, "JoystickButton", 0, 19},
};

/// By code; empty where there is no key.
const std::vector<std::string>& Names() {
    static const auto names = [] {
        std::vector<std::string> all(kKeyCodeCount);
        for (const auto& run : kNamedRuns) {
            auto code = static_cast<std::size_t>(run.first);
            for (const char letter : run.names) {
                if (letter == ' ') {
                    ++code;
                } else {
                    // Names grow letter by letter, so a code covered by two of these runs would
                    // end up with both names joined.
                    all[code] += letter;
                }
            }
        }
        for (const auto& run : kNumberedRuns) {
            auto code = static_cast<std::size_t>(run.first);
            for (int n = run.firstNumber; n <= run.lastNumber; ++n)
                all[code++] = std::string(run.prefix) + std::to_string(n);
        }
        return all;
    }();
    return names;
}

}  // namespace

KeyCode KeyFromName(std::string_view name) {
    // The parameters are unsigned because `std::tolower` is undefined for negative values other
    // than EOF.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (int code = 0; code < kKeyCodeCount; ++code) {
        // Codes without a key have empty names. An empty `name` therefore matches code 0 first,
        // which is `None`.
        if (std::ranges::equal(Names()[code], name, sameLetter)) return static_cast<KeyCode>(code);
    }
    return KeyCode::None;
}

std::string KeyName(KeyCode key) {
    // A negative number turns into a huge unsigned one, so the single comparison below rejects it
    // along with codes past the end.
    const auto code = static_cast<std::size_t>(key);
    return code < Names().size() && !Names()[code].empty() ? Names()[code] : "None";
}

}  // namespace zelto
