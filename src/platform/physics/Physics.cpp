/*
 * Answers ray, circle and point queries by testing the ShapeSet of each collider that PhysicsWorld
 * visits, at the pose handed over with it. Positions outside the limits give an empty result,
 * while lengths and radii are brought within them. Nothing is kept between calls; only
 * IgnoreCollision changes state, on the colliders themselves.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Services.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/Limits.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/ShapeSet.h"

namespace zelto::Physics {

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance) {
    if (!Limits::IsWithin(origin, Limits::kPosition)) return {};
    direction = Limits::Within(direction, Limits::kPosition);
    const float length = glm::length(direction);
    // A zero direction stays zero instead of being divided by its length, which leaves a ray that
    // is just the origin.
    direction = length > 0 ? direction / length : Vec2(0);
    distance = Limits::Within(distance, 0, Limits::kPosition);

    std::vector<RayHit> hits;
    Service<PhysicsWorld>().ForEachCollider([&](Collider& collider, const ShapeSet& shapes, const Pose& pose) {
        // Raycast gives the share of the ray covered before the hit: 0.25 of a distance of 8 is a
        // hit 2 units from the origin.
        if (const auto share = shapes.Raycast(pose, origin, origin + direction * distance)) {
            hits.push_back({collider, origin + direction * (*share * distance), *share * distance});
        }
    });
    // Stable, so colliders at equal distance, such as several around the origin, keep the order in
    // which they were visited.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius) {
    if (!Limits::IsWithin(center, Limits::kPosition)) return {};
    radius = Limits::Within(radius, 0, Limits::kPosition);

    std::vector<Ref<Collider>> found;
    Service<PhysicsWorld>().ForEachCollider([&](Collider& collider, const ShapeSet& shapes, const Pose& pose) {
        if (shapes.OverlapsCircle(pose, center, radius)) found.emplace_back(collider);
    });
    return found;
}

std::vector<Ref<Collider>> OverlapPoint(Vec2 point) {
    if (!Limits::IsWithin(point, Limits::kPosition)) return {};

    std::vector<Ref<Collider>> found;
    Service<PhysicsWorld>().ForEachCollider([&](Collider& collider, const ShapeSet& shapes, const Pose& pose) {
        if (shapes.Contains(pose, point)) found.emplace_back(collider);
    });
    return found;
}

bool IsOverloaded() {
    return Service<PhysicsWorld>().IsOverloaded();
}

void IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    // Both directions are set because ContactTracker::MayTouch searches only the list of its first
    // argument.
    PhysicsWorld::SetIgnored(first, second, ignore);
    PhysicsWorld::SetIgnored(second, first, ignore);
}

}  // namespace zelto::Physics
