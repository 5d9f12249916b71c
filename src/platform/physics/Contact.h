#pragma once

#include "platform/core/Maths.h"
#include "platform/core/Ref.h"

namespace zelto {

class Collider;
class Node;

/// Two colliders that touch, as one of their bodies sees it. When a contact ends because something was destroyed,
/// the references to it test false.
struct Contact {
    Ref<Collider> collider;
    Ref<Collider> otherCollider;
    Ref<Node> otherNode;
    /// One of the two is a trigger, so they pass through each other.
    bool isTrigger = false;
    /// Of a solid contact, as it began: the unit vector from the other collider towards this one.
    Vec2 normal{0};
};

}  // namespace zelto
