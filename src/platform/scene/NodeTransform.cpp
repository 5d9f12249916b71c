/*
 * Keeps each node's world placement as a cache derived from its parent's. A change to a local
 * value marks the node and its subtree stale, and the next read refreshes the stale ancestors
 * before the node itself. Setters that take world values convert them through the parent and then
 * take the local path.
 */
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace zelto {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    return {by.x == 0 ? 0 : value.x / by.x, by.y == 0 ? 0 : value.y / by.y, by.z == 0 ? 0 : value.z / by.z};
}

/// A rotation as it looks through the mirrors that the negative parts of `scale` stand for. Its own inverse.
Quat Mirrored(Quat rotation, Vec3 scale) {
    const float x = scale.x < 0 ? -1 : 1, y = scale.y < 0 ? -1 : 1, z = scale.z < 0 ? -1 : 1;
    return {rotation.w, rotation.x * y * z, rotation.y * x * z, rotation.z * x * y};
}

}  // namespace

void Node::SetRotation(Quat value) {
    const Placement& above = parent->World();
    // Undoes the product in RefreshWorld. Under a parent scaled (-1, 1, 1), a world angle of 30 is
    // stored as -30.
    SetLocalRotation(Mirrored(glm::conjugate(above.rotation) * value, above.scale));
}

Vec3 Node::InverseTransformPoint(Vec3 point) const {
    if (!parent) return point;
    // Undoes position, turn and scale in that order: with position 10 and scale 2 under the root,
    // 14 becomes (14 - 10) / 2 = 2.
    Vec3 offset = parent->InverseTransformPoint(point) - localPosition;
    if (localRotation != kNoRotation) offset = glm::conjugate(localRotation) * offset;
    return DivideOrZero(offset, localScale);
}

void Node::SetWorld(const Placement& placement) {
    SetPosition(placement.position);
    SetRotation(placement.rotation);
    SetLocalScale(DivideOrZero(placement.scale, parent->WorldScale()));
}

void Node::Moved(const Component* mover) {
    if (activeInHierarchy) ++scene->revision;
    MarkWorldStale();
    if (moveListener && moveListener != mover) moveListener->OnMoved();
}

void Node::MarkWorldStale() {
    if (std::exchange(worldIsStale, true)) return;  // Then all below it are stale already.
    for (const auto& child : children) child->MarkWorldStale();
}

void Node::RefreshWorld() const {
    worldIsStale = false;
    ++worldVersion;
    if (!parent) return;

    // A fresh node must not lie under a stale one, or MarkWorldStale would stop too early; reading
    // the parent through World keeps that so.
    const Placement& above = parent->World();
    world.position = above.Apply(localPosition);
    world.scale = above.scale * localScale;
    world.axes = above.axes;
    world.rotation = above.rotation;
    if (localRotation != kNoRotation) {
        world.axes *= glm::mat3_cast(localRotation);
        world.rotation *= Mirrored(localRotation, above.scale);
    }
    for (int axis = 0; axis < 3; ++axis) world.axes[axis] *= localScale[axis];
}

}  // namespace zelto
