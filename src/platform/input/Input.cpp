/*
 * Turns a queue of fed events into the input state of one frame. `BeginFrame` clears what lasted
 * for the previous frame only, then applies events from the front of the queue until one of the
 * `Apply` overloads refuses, and raises `updated`. A refused event stays at the front, so it and
 * those behind it keep their order for the next frame. Mouse button 0 is routed through the touch
 * code, which in turn sets the mouse position and `Mouse0` from the leading finger.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/Services.h"
#include "platform/scene/FramePhases.h"

namespace zelto {
namespace {

/// The finger that the left mouse button stands for.
constexpr std::int64_t kMouseFinger = -1;
constexpr float kAxisPerNotch = 0.1f;

constexpr std::string_view kControllers[] = {"Xbox360", "XboxOne", "PLAYSTATION(R)3", "PLAYSTATION(R)4"};

/// The labels that each joystick button has on the controllers, by its number.
constexpr std::array<std::string_view, 2> kButtonLabels[] = {
    {"A", "Cross"},  {"B", "Circle"},      {"X", "Square"},      {"Y", "Triangle"},    {"Back", "Select"},
    {"Guide", "PS"}, {"Start", "Options"}, {"LS", "L3"},         {"RS", "R3"},         {"LB", "L1"},
    {"RB", "R1"},    {"Up", "DPadUp"},     {"Down", "DPadDown"}, {"Left", "DPadLeft"}, {"Right", "DPadRight"},
};

}  // namespace

Input& Input::I() {
    return Service<Input>();
}

Input::Input() {
    Service<FramePhases>().input.Subscribe(this, &Input::BeginFrame);
}

float Input::Axis(std::string_view name) const {
    if (name == "Mouse ScrollWheel") return scrollDelta.y * kAxisPerNotch;
    if (name == "HorizontalAxis") return joystickAxes.x;
    if (name == "VerticalAxis") return joystickAxes.y;
    return 0;
}

// Cuts the controller's name off the end and looks the rest up; the row's index is the button
// number. "CrossPLAYSTATION(R)4" leaves "Cross" in row 0, giving `JoystickButton0`, and
// "StartXboxOne" gives number 6. Either label of a row is accepted with any of the controllers.
KeyCode Input::VirtualButton(std::string_view name) {
    for (const std::string_view controller : kControllers) {
        if (!name.ends_with(controller)) continue;
        const std::string_view label = name.substr(0, name.size() - controller.size());
        for (int button = 0; const auto& [first, second] : kButtonLabels) {
            if (label == first || label == second) return KeyCode::JoystickButton0 + button;
            ++button;
        }
    }
    return KeyCode::None;
}

// The private copy is kept even when a writer is connected, so `Clipboard` still has this text
// after a disconnect.
void Input::SetClipboard(std::string text) {
    if (writeClipboard) writeClipboard(text);
    clipboard = std::move(text);
}

void Input::ConnectClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    readClipboard = std::move(read);
    writeClipboard = std::move(write);
}

void Input::FeedTouch(std::int64_t finger, TouchPhase phase, Vec2 position) {
    queue.push_back(TouchEvent{finger, phase, position});
}

void Input::BeginFrame() {
    wentDown.reset();
    wentUp.reset();
    scrollDelta = {0, 0};
    keystrokes.clear();
    // Runs backwards so that erasing does not shift entries yet to be visited. `touches` and
    // `fingers` are matched by index and must be erased together.
    for (std::size_t i = touches.size(); i-- > 0;) {
        if (touches[i].IsOver()) {
            touches.erase(touches.begin() + i);
            fingers.erase(fingers.begin() + i);
        } else {
            touches[i].phase = TouchPhase::Stationary;
            touches[i].delta = {0, 0};
        }
    }
    // If a key's press and release are both queued, the press is applied, the release answers
    // false and stays in front, and the next frame applies it.
    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front())) {
        queue.pop_front();
    }
    updated.Raise();
}

void Input::SetHeld(KeyCode key, bool down) {
    // Leaving when nothing changes keeps the repeats of a held key out of `wentDown`.
    if (key <= KeyCode::None || key > KeyCode::JoystickButton19 || Key(key) == down) return;
    const auto code = static_cast<std::size_t>(key);
    held[code] = down;
    (down ? wentDown : wentUp).set(code);
}

bool Input::Apply(const KeyEvent& event) {
    if (event.key == KeyCode::Mouse0) {
        // The mouse button becomes a finger of its own, at the last known mouse position. -1
        // cannot clash with fed fingers, which count from 0.
        return Apply(TouchEvent{kMouseFinger, event.down ? TouchPhase::Began : TouchPhase::Ended, mousePosition});
    }
    // A repeated press of a held key changes nothing and so need not wait. A second change of the
    // same key within a frame does.
    if (Key(event.key) != event.down && ChangedThisFrame(event.key)) return false;
    SetHeld(event.key, event.down);
    // `Key` is false for a number that is no key, so those leave no keystroke. The modifiers are
    // read as they stand at this point in the queue.
    if (event.down && event.key < KeyCode::Mouse0 && Key(event.key)) {
        keystrokes.push_back({.key = event.key,
                              .shift = Key(KeyCode::LeftShift) || Key(KeyCode::RightShift),
                              .control = Key(KeyCode::LeftControl) || Key(KeyCode::RightControl)});
    }
    return true;
}

bool Input::Apply(const MoveEvent& event) {
    // The frame of a press or a release reports the place where it happened.
    if (ChangedThisFrame(KeyCode::Mouse0)) return false;
    // While the button is held, the position follows the leading finger, which need not be the
    // mouse, so it is left to the touch code.
    if (!Key(KeyCode::Mouse0)) mousePosition = event.position;
    return Apply(TouchEvent{kMouseFinger, TouchPhase::Moved, event.position});
}

bool Input::Apply(const ScrollEvent& event) {
    scrollDelta += event.notches;
    return true;
}

bool Input::Apply(const TouchEvent& event) {
    const auto finger = std::ranges::find(fingers, event.finger);
    // Moves and ends of a finger without a touch are used up without effect, such as a mouse move
    // with no button held.
    if (finger == fingers.end()) return event.phase != TouchPhase::Began || BeginTouch(event);
    Touch& touch = touches[finger - fingers.begin()];
    // A touch shows `Began` for a whole frame, and an ended one must be removed before its finger
    // can begin again.
    if (touch.phase == TouchPhase::Began || touch.IsOver()) return false;

    // The delta adds up over the frame: moves from 10 to 12 and then to 15 give 2 + 3 = 5.
    touch.delta += event.position - std::exchange(touch.position, event.position);
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
        touch.phase = event.phase;
    } else if (touch.delta != Vec2(0)) {
        touch.phase = TouchPhase::Moved;
    }
    if (event.finger == leadingFinger && Key(KeyCode::Mouse0)) {
        mousePosition = event.position;
        SetHeld(KeyCode::Mouse0, !touch.IsOver());
    }
    return true;
}

bool Input::BeginTouch(const TouchEvent& event) {
    // `Mouse0` cannot go up and down in one frame, so a new touch waits after its release.
    if (KeyUp(KeyCode::Mouse0)) return false;
    // With ids 0 and 2 in use, the new touch gets 1. Touches that ended in this frame still occupy
    // theirs.
    int id = 0;
    while (std::ranges::find(touches, id, &Touch::fingerId) != touches.end()) ++id;
    touches.push_back({.fingerId = id, .position = event.position});
    fingers.push_back(event.finger);
    // When the leading finger lifts, the others do not take over; the next finger to begin does.
    if (!Key(KeyCode::Mouse0)) {
        leadingFinger = event.finger;
        mousePosition = event.position;
        SetHeld(KeyCode::Mouse0, true);
    }
    return true;
}

bool Input::Apply(const ReleaseEvent&) {
    // Waits so that a key pressed in this frame is seen as held before it goes up.
    if (wentDown.any()) return false;
    // Merges with the releases already seen in this frame rather than replacing them.
    wentUp |= std::exchange(held, {});
    for (Touch& touch : touches) {
        if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
    }
    return true;
}

bool Input::Apply(const std::string& text) {
    keystrokes.push_back({.text = text});
    return true;
}

}  // namespace zelto
