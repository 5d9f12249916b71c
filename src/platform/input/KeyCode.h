#pragma once

#include <string>
#include <string_view>

namespace zelto {

/// Keys, mouse buttons and joystick buttons. Games store these numbers. A printable key is its unshifted ASCII
/// code (see `KeyOf`); a run such as `F1` to `F15` is numbered without gaps.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Keypad0 = 256,
    KeypadPeriod = 266,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    KeypadEquals,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1 = 282,
    F15 = 296,
    Numlock = 300,
    CapsLock,
    ScrollLock,
    RightShift,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
    Mouse0 = 323,
    Mouse1,
    Mouse2,
    Mouse6 = 329,
    JoystickButton0 = 330,
    JoystickButton19 = 349,
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::JoystickButton19) + 1;

/// The key of a lower-case letter, digit or punctuation mark.
constexpr KeyCode KeyOf(char character) {
    return static_cast<KeyCode>(character);
}

/// The key `steps` further along a run.
constexpr KeyCode operator+(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

/// The key called "A", "Alpha1", "Space", "LeftArrow", "Mouse0" and so on, in any case; `None` for an unknown name.
KeyCode KeyFromName(std::string_view name);
/// "None" for a number that is no key.
std::string KeyName(KeyCode key);

}  // namespace zelto
