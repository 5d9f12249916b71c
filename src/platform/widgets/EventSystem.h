#pragma once

#include <map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/widgets/Pointer.h"

namespace zelto {

class Canvas;
class Selectable;
struct Keystroke;

/// Lays out the canvases each frame, sends pointer events to whatever is on top, and sends keys to the one selected
/// control: Return and Space submit, Escape cancels, Tab and the arrows move on.
class EventSystem : public Tracked {
public:
    static EventSystem& I();
    EventSystem();

    Selectable* Selected() const { return selected.Get(); }
    /// Null selects nothing.
    void SetSelected(Selectable* control);
    /// The selected control if the keyboard led there; it is drawn with a ring.
    Selectable* KeyboardFocus() const { return navigating ? selected.Get() : nullptr; }

    /// The topmost node that takes a touch at that point, or null.
    Node* Raycast(Vec2 screenPoint) const;
    /// Whether a touch in the middle of the control would reach it.
    bool IsReachable(const Selectable& control) const;
    /// It is asked for as long as the reference lives.
    void AddRaycaster(Ref<PointerRaycaster> raycaster);
    void AddCanvas(Canvas& canvas);
    /// Settles all layouts now rather than in the layout phase.
    void UpdateLayouts();

private:
    void RefreshCanvases();
    void ReadInput();
    void ReadTouches();
    void ReadMouse();
    void Press(const PointerEvent& event);
    void Release(int pointerId, Vec2 position, bool cancelled);
    void Hover(const PointerEvent& event);
    void HandleKey(const Keystroke& stroke);
    void Navigate(Selectable* next);
    std::vector<Selectable*> Reachable() const;
    Selectable* Neighbour(Vec2 direction) const;
    Selectable* NextInOrder(bool backwards) const;

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<PointerRaycaster>> raycasters;
    std::map<int, Pointer> pointers;
    Ref<Node> hovered;
    Vec2 mousePosition{0};
    Ref<Selectable> selected;
    bool navigating = false;
};

}  // namespace zelto
