#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/graphics/Drawable.h"

namespace zelto {

class Camera;

/// The enabled cameras and drawables, and the order in which they are drawn. Needs no drawing context.
class Stage : public Tracked {
public:
    static Stage& I();
    Stage();

    /// Starts `list` afresh and paints the whole screen into it, scaled to `pixels`.
    void Record(DrawList& list, Vec2 pixels);
    /// The same for one camera alone.
    void Record(DrawList& list, Vec2 pixels, const Camera& camera);

    /// By depth.
    const std::vector<Camera*>& Cameras() const { return cameras; }
    /// Whether a camera shows any part of a rectangle of the world on that layer.
    bool IsInView(const Rect& bounds, int layer) const;
    /// The enabled drawables of a space, back to front.
    std::vector<Drawable*> Sorted(DrawSpace space) const;

    /// Raised before each recording, for pictures that are only worth making when they are drawn.
    Event<> aboutToRecord;

private:
    friend class Camera;
    friend class Drawable;

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void NoteVisibility();
    void RecordCamera(DrawList& list, Vec2 pixels, const Camera& camera) const;

    std::vector<Camera*> cameras;
    std::vector<Drawable*> drawables;
    std::uint64_t births = 0;
    std::uint64_t notedRevision = 0;
    /// What each camera shows, kept from frame to frame so that a steady frame allocates nothing.
    std::vector<std::pair<const Camera*, Rect>> views;
};

}  // namespace zelto
