#pragma once

#include <vector>

#include "platform/core/Maths.h"
#include "platform/core/Ref.h"

namespace zelto {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0};
    float distance = 0;
};

/// Questions to the 2D physics world, in world units. They see every enabled collider, triggers included, on every
/// layer, where its node is at that moment, and name each collider once.
namespace Physics {

/// World units a second squared, along y.
constexpr float kGravity = -98.1f;

/// What a ray crosses, nearest first. A collider around the origin is hit at distance 0.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance);

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius);
std::vector<Ref<Collider>> OverlapPoint(Vec2 point);

/// Whether there are so many contacts that further ones go unnoticed.
bool IsOverloaded();

/// Lets two colliders pass through each other unreported, or ends that. It lasts as long as both exist.
void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);

}  // namespace Physics
}  // namespace zelto
