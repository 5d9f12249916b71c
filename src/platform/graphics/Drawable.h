#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/core/Maths.h"
#include "platform/scene/Component.h"

namespace zelto {

class DrawList;

/// Back to front.
enum class SortingLayer { Default, Foreground, Lines };

enum class DrawSpace {
    /// Drawn by each camera whose mask holds the node's layer.
    World,
    /// Drawn once, after all cameras, with a view in which a unit is a pixel of the screen.
    Overlay,
    /// Drawn only when someone else calls `Draw`, as a canvas does for an effect among its widgets.
    Hosted,
};

/// Base of whatever appears on screen while it is enabled: a sprite, a line, a whole canvas or particle system.
/// The order is by sorting layer, then sorting order, then z (the larger is behind), then age.
///
/// The screen is redrawn only after `Scene::MarkChanged`, so every change of looks must call it; `Change` does.
/// A subclass that overrides `OnEnable` or `OnDisable` calls the one here.
class Drawable : public Component {
public:
    ~Drawable() override;

    /// Paints it, with the list's transform set to the node's. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;
    /// A rectangle in the node's space around all that it paints, if it knows one.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }

    /// The upright rectangle in the world around `LocalBounds`; an empty one at the node without them.
    Rect WorldBounds() const;
    /// Whether it is enabled and its bounds are in some camera's view.
    bool IsVisible() const;

    SortingLayer GetSortingLayer() const { return sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { Change(sortingLayer, layer); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { Change(sortingOrder, order); }
    DrawSpace Space() const { return space; }
    void SetSpace(DrawSpace value) { Change(space, value); }

    /// Tells the new value of `IsVisible` in the frame's drawing phase, or on being disabled. Needs no window.
    Event<bool> visibilityChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Stores a value that affects the looks.
    template <class T>
    void Change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        Redraw();
    }
    void Redraw() const;

private:
    friend class Stage;
    void NoteVisibility(bool visible);

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    DrawSpace space = DrawSpace::World;
    bool wasVisible = false;
    /// Its place in the stage's list while it is enabled.
    std::optional<std::size_t> slot;
    /// Counts from the first time it was enabled.
    std::uint64_t birth = 0;
};

}  // namespace zelto
