#pragma once

#include <optional>

#include "platform/core/Maths.h"
#include "platform/graphics/Drawable.h"

namespace zelto {

class Node;

enum class PointerButton { Left, Right, Middle };

/// What a finger or the mouse did. Points are pixels of the screen, from its bottom left.
struct PointerEvent {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The way since the last frame.
    Vec2 delta{0};
    /// Notches of the wheel; up is positive.
    Vec2 scrollDelta{0};
};

// A component takes events by deriving from these. Each event goes to the node that was hit, or to the nearest above
// it with an enabled component that takes that kind.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to whoever got the press, wherever the pointer is by then; also when another takes the pointer to drag.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// A press and a release on the same handler, with no drag in between.
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// A pointer went down, and may go on to drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// False makes the drag begin with the first pixel.
    virtual bool UsesDragThreshold() const { return true; }
    /// False leaves a drag that starts this way to a handler further out, if one wants it.
    virtual bool WantsDrag(Vec2 /*way*/) const { return true; }

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual bool WantsScroll(Vec2 /*notches*/) const { return true; }
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~ScrollHandler() = default;
};

class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

/// Something in the world under a pointer, with what decides which of several is on top.
struct PointerHit {
    Node* node = nullptr;
    float cameraDepth = 0;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
};

/// Lets things other than widgets, such as colliders, be touched. See `EventSystem::AddRaycaster`.
class PointerRaycaster {
public:
    /// The topmost of its things at that point.
    virtual std::optional<PointerHit> Raycast(Vec2 screenPoint) = 0;

protected:
    ~PointerRaycaster() = default;
};

}  // namespace zelto
