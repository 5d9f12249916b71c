/*
 * Translates SDL's events and device readings into calls on the shared `Input`. `Handle` queues
 * keys, text, pointer and controller buttons there, whereas `Poll` sets the stick axes and
 * acceleration directly and matches SDL's text input mode to `IsTyping`. Controllers are reopened
 * whenever one comes or goes, and the first that opens supplies axes and buttons. Positions pass
 * through `ToScreen`, which turns shares of the window into screen pixels counted from the bottom.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"

namespace zelto {
namespace {

/// A stick at rest strays about this far from the middle.
constexpr float kStickDeadZone = 0.19f;

// Keys whose SDL codes do not run parallel to `KeyCode`. Keypad 0 is here because SDL places it
// after keypad 9. `SDLK_AC_BACK`, which Android sends for its back button, acts as Escape.
constexpr std::pair<SDL_Keycode, KeyCode> kKeys[] = {
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_AC_BACK, KeyCode::Escape},
};

KeyCode ToKeyCode(const SDL_Keysym& key) {
    const auto within = [&](SDL_Keycode first, SDL_Keycode last) { return key.sym >= first && key.sym <= last; };
    // SDL uses ASCII codes in this range, as `KeyCode` does, so the number carries over.
    if (within(SDLK_BACKSPACE, SDLK_DELETE)) return static_cast<KeyCode>(key.sym);
    if (within(SDLK_KP_1, SDLK_KP_9)) return KeyCode::Keypad0 + (key.sym - SDLK_KP_1 + 1);
    if (within(SDLK_F1, SDLK_F12)) return KeyCode::F1 + (key.sym - SDLK_F1);
    // Counts back from F15: F13 is two before it, 296 - 2 = 294. SDL numbers F13 and up apart from
    // F1 to F12, hence the separate range.
    if (within(SDLK_F13, SDLK_F15)) return KeyCode::F15 + (key.sym - SDLK_F15);
    for (const auto& [theirs, ours] : kKeys) {
        if (theirs == key.sym) return ours;
    }
    // On a layout without Latin letters, a key counts as the letter in its place.
    const bool isLetter = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // Reached only when the key's own symbol was not recognised, so a layout with Latin letters in
    // other places keeps its own letters.
    return isLetter ? KeyOf('a') + (key.scancode - SDL_SCANCODE_A) : KeyCode::None;
}

// SDL counts left 1, middle 2, right 3, while `KeyCode` has the right button before the middle
// one. Further buttons keep their order: SDL's 4 becomes `Mouse0` + 3. Those past `Mouse6` become
// `None`, which `Input` ignores.
KeyCode MouseKey(int button) {
    if (button == SDL_BUTTON_RIGHT) return KeyCode::Mouse1;
    if (button == SDL_BUTTON_MIDDLE) return KeyCode::Mouse2;
    const KeyCode key = KeyCode::Mouse0 + (button - SDL_BUTTON_LEFT);
    return key <= KeyCode::Mouse6 ? key : KeyCode::None;
}

/// From shares of the window, counted from its top left.
Vec2 ToScreen(Vec2 share) {
    // A share of 0.25 from the top becomes 0.75 of the height from the bottom.
    return Vec2(share.x, 1 - share.y) * Screen::I().Size();
}

void FeedFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // Leaves out trackpads and the like, whose touches are not places on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Input::I().FeedTouch(finger.fingerId, phase, ToScreen({finger.x, finger.y}));
}

/// Games know controllers by these names, whatever the driver calls them.
std::string NameOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_XBOX360: return "Xbox 360 Controller";
        case SDL_CONTROLLER_TYPE_XBOXONE: return "Xbox One Controller";
        case SDL_CONTROLLER_TYPE_PS3: return "PLAYSTATION(R)3 Controller";
        case SDL_CONTROLLER_TYPE_PS4: return "PLAYSTATION(R)4 Controller";
        default: {
            const char* name = SDL_GameControllerName(controller);
            // SDL may have no name to give, and a `std::string` must not be built from null.
            return name ? name : "Controller";
        }
    }
}

float StickAxis(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    // The raw range is lopsided: -32768 / 32767 is slightly below -1, hence the limit.
    const float value = std::max(SDL_GameControllerGetAxis(controller, axis) / float{SDL_JOYSTICK_AXIS_MAX}, -1.0f);
    // Values beyond the dead zone are not rescaled. A reading of 6000 is about 0.18 and gives 0,
    // while 6554 is about 0.2 and stays so.
    return std::abs(value) > kStickDeadZone ? value : 0;
}

// Null when there is no accelerometer or it fails to open; `Poll` then leaves the acceleration
// alone.
SDL_Sensor* OpenAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
    }
    return nullptr;
}

std::string ReadClipboard() {
    // SDL allocates the text and expects it back through `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace

SdlInput::SdlInput() : accelerometer(nullptr, SDL_SensorClose) {
    // Stops SDL from also reporting touches as mouse events. `Input` already lets the first finger
    // act as the mouse, so each tap would otherwise arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window the focus is delivered as a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The app does without either if it cannot be had.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) accelerometer.reset(OpenAccelerometer());
    Input::I().ConnectClipboard(ReadClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

SdlInput::~SdlInput() {
    // Empty functions make `Input` fall back on its private clipboard.
    Input::I().ConnectClipboard({}, {});
}

void SdlInput::Handle(const SDL_Event& event, Vec2 windowSize) {
    Input& input = Input::I();
    // Adding half aims at the middle of a mouse unit: x = 0 in a window 100 wide becomes a share
    // of 0.005.
    const auto moveMouse = [&](int x, int y) { input.FeedMouseMove(ToScreen((Vec2(x, y) + 0.5f) / windowSize)); };
    switch (event.type) {
        case SDL_KEYDOWN:
        // SDL sends further key-down events while a key is held, and `Input` turns these into
        // repeated keystrokes.
        case SDL_KEYUP: return input.FeedKey(ToKeyCode(event.key.keysym), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return input.FeedText(event.text.text);
        case SDL_MOUSEMOTION: return moveMouse(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Must be queued before the button, since `Input` places a press of the left button at
            // the last known mouse position.
            moveMouse(event.button.x, event.button.y);
            return input.FeedKey(MouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        // The precise values keep the fractions of a notch that smooth wheels and trackpads
        // report.
        case SDL_MOUSEWHEEL: return input.FeedScroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return FeedFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return FeedFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return FeedFinger(event.tfinger, TouchPhase::Ended);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: return OpenControllers();
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (!IsFirstController(event.cbutton.which)) return;
            // SDL's button number is used as the offset, so the rows of `kButtonLabels` in
            // Input.cpp have to stay in SDL's order.
            return input.FeedKey(KeyCode::JoystickButton0 + event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    }
}

void SdlInput::Poll() {
    Input& input = Input::I();
    if (!controllers.empty()) {
        SDL_GameController* first = controllers.front().get();
        // SDL counts down as positive on the vertical axis, `Input` counts up, hence the minus.
        input.SetJoystickAxes(
            {StickAxis(first, SDL_CONTROLLER_AXIS_LEFTX), -StickAxis(first, SDL_CONTROLLER_AXIS_LEFTY)});
    }
    // The sensor measures the force that holds the device up, which is the opposite of gravity.
    if (Vec3 force; accelerometer && SDL_SensorGetData(accelerometer.get(), &force.x, 3) == 0) {
        // A device at rest, face up, measures about +9.8 along z, which becomes -1.
        input.SetAcceleration(-force / SDL_STANDARD_GRAVITY);
    }
    // Compares first, so that SDL is called only when the wanted mode changes.
    if (input.IsTyping() != static_cast<bool>(SDL_IsTextInputActive())) {
        input.IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void SdlInput::OpenControllers() {
    // Those still plugged in are opened again before they are closed, so that they stay open.
    const auto before = std::exchange(controllers, {});
    std::vector<std::string> names;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        // Null for a joystick that SDL has no controller mapping for, or that fails to open.
        // Skipping it keeps `names` in step with `controllers`.
        if (!controller) continue;
        controllers.emplace_back(controller, SDL_GameControllerClose);
        names.push_back(NameOf(controller));
    }
    Input::I().SetJoystickNames(std::move(names));
    // Clears the last position of a stick that may be gone, as `Poll` sets no axes while there are
    // no controllers.
    Input::I().SetJoystickAxes({0, 0});
}

bool SdlInput::IsFirstController(int instanceId) const {
    // SDL hands out the same pointer for a controller that is already open, so comparing pointers
    // is enough.
    return !controllers.empty() && SDL_GameControllerFromInstanceID(instanceId) == controllers.front().get();
}

}  // namespace zelto
