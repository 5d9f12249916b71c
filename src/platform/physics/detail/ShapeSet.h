#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Outline.h"
#include "platform/physics/detail/BodyState.h"

class b2Shape;

namespace zelto {

/// The convex shapes of one collider, in its body's own axes and world units. It holds only what the solver can
/// safely work with, so it may be empty.
class ShapeSet {
public:
    /// What is added is moved by `offset` and then stretched.
    ShapeSet(const glm::mat2& stretch, Vec2 offset);
    ~ShapeSet();

    void AddCircle(float radius);
    /// At most eight corners, in any order.
    void AddConvex(OutlinePath corners);

    const glm::mat2& Stretch() const { return stretch; }
    const std::vector<std::unique_ptr<b2Shape>>& Parts() const { return parts; }

    Rect Bounds(const Pose& pose) const;
    bool Contains(const Pose& pose, Vec2 point) const;
    bool OverlapsCircle(const Pose& pose, Vec2 center, float radius) const;
    /// The share of the way at which a segment first meets a shape; 0 if it starts inside one.
    std::optional<float> Raycast(const Pose& pose, Vec2 from, Vec2 to) const;
    /// If the two touch, the unit vector from this set towards the other.
    std::optional<Vec2> Touch(const Pose& pose, const ShapeSet& other, const Pose& otherPose) const;

private:
    /// A quick test that is false only when nothing of the set is within `distance` of `point`.
    bool MayReach(const Pose& pose, Vec2 point, float distance) const;

    glm::mat2 stretch;
    Vec2 offset;
    std::vector<std::unique_ptr<b2Shape>> parts;
    /// No shape extends farther from the body's origin.
    float reach = 0;
};

}  // namespace zelto
