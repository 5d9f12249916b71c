#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Maths.h"
#include "platform/input/KeyCode.h"

namespace zelto {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, in pixels from the bottom left.
struct Touch {
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    /// The lowest number that was free when it began.
    int fingerId = 0;
    Vec2 position{0, 0};
    /// The way it has come since the last frame.
    Vec2 delta{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

/// One step of typing: either `text`, or a `key` that went down or repeats.
struct Keystroke {
    std::string text;
    KeyCode key = KeyCode::None;
    bool shift = false, control = false;
};

/// The keyboard, mouse, fingers, joystick and accelerometer as they stand in this frame.
///
/// The window and tests feed it alike. What is fed takes effect in the input phase of the next frame, in order; a
/// press and its release never fall into one frame. The left mouse button is also a touch, and the first finger is
/// also the mouse and its left button, so a reader needs only one of the two views.
class Input : public Tracked {
public:
    static Input& I();
    Input();

    /// Held; went down in this frame; went up in this frame. False for a number that is no key.
    bool Key(KeyCode key) const { return Has(held, key); }
    bool KeyDown(KeyCode key) const { return Has(wentDown, key); }
    bool KeyUp(KeyCode key) const { return Has(wentUp, key); }
    /// 0 is the left button, 1 the right, 2 the middle.
    bool MouseButton(int button) const { return Key(KeyCode::Mouse0 + button); }
    bool MouseButtonDown(int button) const { return KeyDown(KeyCode::Mouse0 + button); }
    bool MouseButtonUp(int button) const { return KeyUp(KeyCode::Mouse0 + button); }
    Vec2 MousePosition() const { return mousePosition; }
    /// Notches of the wheel in this frame; up and right are positive.
    Vec2 ScrollDelta() const { return scrollDelta; }
    /// Oldest first. A touch is listed for the last time in the frame in which it ends.
    const std::vector<Touch>& Touches() const { return touches; }
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }

    /// "Mouse ScrollWheel" (0.1 a notch), or the joystick's "HorizontalAxis" or "VerticalAxis" (-1 to 1, up and right
    /// positive). Any other axis is 0.
    float Axis(std::string_view name) const;
    const std::vector<std::string>& JoystickNames() const { return joystickNames; }
    /// The key behind a virtual button, which is a button's label and a controller's name without blanks: "AXboxOne",
    /// "CrossPLAYSTATION(R)4". `None` for an unknown one.
    static KeyCode VirtualButton(std::string_view name);
    /// In gravities; (0, 0, -1) for a device lying face up.
    Vec3 Acceleration() const { return acceleration; }

    /// The system's clipboard when there is a window, a private one otherwise.
    std::string Clipboard() const { return readClipboard ? readClipboard() : clipboard; }
    void SetClipboard(std::string text);
    /// A text field sets this while it has the focus, which lets the system's input method compose characters.
    bool IsTyping() const { return typing; }
    void SetTyping(bool value) { typing = value; }

    /// Feeding a press of a held key repeats it in `Keystrokes`.
    void FeedKey(KeyCode key, bool down) { queue.push_back(KeyEvent{key, down}); }
    void FeedText(std::string text) { queue.push_back(std::move(text)); }
    void FeedMouseMove(Vec2 position) { queue.push_back(MoveEvent{position}); }
    void FeedMouseButton(int button, bool down) { FeedKey(KeyCode::Mouse0 + button, down); }
    void FeedScroll(Vec2 notches) { queue.push_back(ScrollEvent{notches}); }
    /// `finger` is any number from 0 up that tells the fingers apart.
    void FeedTouch(std::int64_t finger, TouchPhase phase, Vec2 position);
    /// Lets go of everything held, as when the focus is lost.
    void FeedReleaseAll() { queue.push_back(ReleaseEvent{}); }
    /// Whether something fed has yet to take effect.
    bool HasPendingEvents() const { return !queue.empty(); }

    /// These take effect at once.
    void SetJoystickNames(std::vector<std::string> names) { joystickNames = std::move(names); }
    void SetJoystickAxes(Vec2 axes) { joystickAxes = axes; }
    void SetAcceleration(Vec3 gravities) { acceleration = gravities; }
    void ConnectClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write);

    /// Raised in each frame's input phase once the state is up to date. Pointer events are sent from here.
    Event<> updated;

private:
    using Keys = std::bitset<kKeyCodeCount>;
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    struct MoveEvent {
        Vec2 position;
    };
    struct ScrollEvent {
        Vec2 notches;
    };
    struct TouchEvent {
        std::int64_t finger;
        TouchPhase phase;
        Vec2 position;
    };
    struct ReleaseEvent {};

    static bool Has(const Keys& keys, KeyCode key) {
        return key > KeyCode::None && key <= KeyCode::JoystickButton19 && keys[static_cast<std::size_t>(key)];
    }

    void BeginFrame();
    /// Each answers false if its event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const MoveEvent& event);
    bool Apply(const ScrollEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const ReleaseEvent& event);
    bool Apply(const std::string& text);
    bool BeginTouch(const TouchEvent& event);
    void SetHeld(KeyCode key, bool down);
    bool ChangedThisFrame(KeyCode key) const { return KeyDown(key) || KeyUp(key); }

    std::deque<std::variant<KeyEvent, MoveEvent, ScrollEvent, TouchEvent, ReleaseEvent, std::string>> queue;
    Keys held, wentDown, wentUp;
    Vec2 mousePosition{0, 0}, scrollDelta{0, 0}, joystickAxes{0, 0};
    Vec3 acceleration{0, 0, -1};
    std::vector<Touch> touches;
    /// The finger behind each of `touches`.
    std::vector<std::int64_t> fingers;
    /// The finger that stands for the mouse.
    std::int64_t leadingFinger = 0;
    std::vector<Keystroke> keystrokes;
    std::vector<std::string> joystickNames;
    bool typing = false;
    std::string clipboard;
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;
};

}  // namespace zelto
