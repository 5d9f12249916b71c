#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Node.h"

namespace zelto {

class Selectable;
class TestRuntime;

/// Acts on the screen as a player does, through real pointer and key events. A test holds one: `Ui ui{*this};`.
///
/// A target is a node's name (by default its `field`), a text that it shows, a string key of that text, or an icon's
/// glyph. "MessagePanel/OK" looks for the second inside the first. Only what is shown counts, and of several matches
/// the first that is not covered. What cannot be done throws `std::runtime_error`, and so fails the test.
class Ui {
public:
    explicit Ui(TestRuntime& runtime) : runtime(runtime) {}

    /// Builds a screen with a window manager around layout text. Components other than those of ui/ must have been
    /// registered.
    Node& Load(std::string_view xml);
    /// A screen of the windows at these paths in assets/layouts/windows, such as "common/MessagePanel".
    Node& LoadWindows(const std::vector<std::string>& paths);

    /// Null when nothing like it is shown.
    Node* Find(std::string_view target) const;
    Node& Get(std::string_view target) const;
    template <class T>
    T& Get(std::string_view target) const {
        return *Ref<T>(Get(target).GetComponentInChildren<T>(Search::IncludeInactive));
    }
    bool Shows(std::string_view target) const { return Find(target) != nullptr; }
    /// Whether some shown text contains `part`.
    bool ShowsPart(std::string_view part) const;
    /// The texts shown inside the target, or on the whole screen, in drawing order, without tags and icons. Those of
    /// covered windows and of rows scrolled out of sight are among them.
    std::vector<std::string> Texts(std::string_view target = "") const;
    /// The same, with spaces between them.
    std::string Text(std::string_view target) const;
    /// The texts of the whole screen that the app writes itself, without those of labels that take what players wrote
    /// as it stands (without markup).
    std::vector<std::string> TextsOfTheApp() const;
    /// The texts shown inside `scope` that are drawn smaller than `least` units of the windows' canvas, once shrunk to
    /// fit, each as "name: text (size)".
    static std::vector<std::string> TextsDrawnBelow(Node& scope, float least);
    /// Whether it is shown, and a tap on it would now reach a control that is interactable.
    bool CanTap(std::string_view target) const;

    /// Every control that a tap would reach now, in drawing order.
    static std::vector<Selectable*> LiveControls();

    /// Runs frames until no window is opening or closing.
    void Settle();
    /// Runs frames until the target is shown, for at most that many seconds of the clock.
    Node& WaitFor(std::string_view target, double seconds = 30);

    /// Scrolls to the target and taps its middle. It gives the target a few seconds to appear, be uncovered and
    /// become interactable.
    void Tap(std::string_view target);
    void Tap(Node& node);
    /// These take pixels of the screen, and check nothing.
    void TapAt(Vec2 point);
    void DragBetween(Vec2 from, Vec2 to, int frames = 10);
    /// Drags from the target's middle by `way`, in the target's units, y up.
    void Drag(std::string_view target, Vec2 way, int frames = 10);
    void Wheel(std::string_view target, float notches);
    /// Taps an input field unless it has the focus, and types in place of its text.
    void Type(std::string_view target, std::string_view text);
    /// Types into whatever has the focus.
    void Type(std::string_view text);
    void PressKey(KeyCode key, KeyCode modifier = KeyCode::None);

    /// In pixels of the screen.
    static Vec2 CentreOf(Node& node);

private:
    std::vector<Node*> Matches(std::string_view target) const;
    void TapWhenReady(std::string_view description, const std::function<std::vector<Node*>()>& candidates);
    [[noreturn]] void Fail(std::string_view target, std::string_view why) const;
    void RunInput();

    TestRuntime& runtime;
};

}  // namespace zelto
