/*
 * Ties a collider to the body of its node and builds its shape on demand. Changes go through
 * `Invalidate`, which raises the body's collider revision, while the shape is rebuilt by `Shapes`
 * when next asked for. The box, circle and polygon differ only in what they add to the `ShapeSet`.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Services.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/detail/Limits.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/ShapeSet.h"
#include "platform/scene/Node.h"

namespace zelto {

// Defined here because the header only declares `ShapeSet`, and its `unique_ptr` needs the full
// type.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    contactId = Service<PhysicsWorld>().NextContactId();
    Invalidate();
}

void Collider::SetMaterial(PhysicsMaterial value) {
    value.friction = Limits::Within(value.friction, 0, Limits::kFactor);
    value.bounciness = Clamp01(value.bounciness);
    // Compared after limiting, so a bounciness of 3 over a present 1 changes nothing.
    if (material == value) return;
    material = std::move(value);
    Invalidate();
}

Rect Collider::Bounds() {
    if (!body) return {};
    // This refreshes the stretch that `Shapes` depends on, so it comes first.
    body->ReadNode();
    return Shapes().Bounds(body->motion.pose);
}

void Collider::OnCreate() {
    body = &GetNode().GetOrAddComponent<Body>();
}

void Collider::OnEnable() {
    contactId = Service<PhysicsWorld>().NextContactId();
    if (body) body->colliders.push_back(this);
    Invalidate();
}

void Collider::OnDisable() {
    if (body) std::erase(body->colliders, this);
    Invalidate();
}

const ShapeSet& Collider::Shapes() {
    // The stretch is compared as well, since rescaling the node does not mark the shape as stale.
    if (shapes && !shapesAreStale && shapes->Stretch() == body->stretch) return *shapes;
    shapes = std::make_unique<ShapeSet>(body->stretch, offset);
    AddShape(*shapes);
    shapesAreStale = false;
    return *shapes;
}

void Collider::Invalidate() {
    if (body) ++body->colliderRevision;
    PhysicsWorld::Stir();
}

void BoxCollider::AddShape(ShapeSet& shapes) const {
    const Vec2 half = size / 2.0f;
    shapes.AddConvex({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

void CircleCollider::AddShape(ShapeSet& shapes) const {
    shapes.AddCircle(radius);
}

void PolygonCollider::SetPaths(Outline value) {
    if (paths == value) return;
    // The pieces are cut before `Reshape` takes the outline by move.
    convexPieces = ConvexPieces(value);
    Reshape(paths, std::move(value));
}

void PolygonCollider::AddShape(ShapeSet& shapes) const {
    for (const OutlinePath& piece : convexPieces) shapes.AddConvex(piece);
}

}  // namespace zelto
