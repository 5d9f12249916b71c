#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Maths.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"

namespace zelto {

class Body;
class ShapeSet;

/// A shape of the `Body` on the same node, which it adds if there is none. It is given in the node's local units, so
/// the node's world scale applies. A shape that comes out smaller than 0.02 world units touches nothing.
/// Disabling a collider ends its contacts.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Reshape(offset, value); }

    /// A trigger reports contacts but stops nothing.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    const PhysicsMaterial& Material() const { return material; }
    /// `{}` takes the material off.
    void SetMaterial(PhysicsMaterial value);

    /// Whether a `PlatformEffector` on the same node acts on this collider.
    bool UsedByEffector() const { return usedByEffector; }
    void SetUsedByEffector(bool used) { usedByEffector = used; }

    /// The world rectangle around the shape as the node is placed now, whether the collider is enabled or not.
    Rect Bounds();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Adds the shape, centred on the origin.
    virtual void AddShape(ShapeSet& shapes) const = 0;

    /// Sets a member that the shape depends on.
    template <class T>
    void Reshape(T& member, T value) {
        if (member == value) return;
        member = std::move(value);
        shapesAreStale = true;
        Invalidate();
    }

private:
    friend class Body;
    friend class ContactTracker;
    friend class PhysicsWorld;
    friend class SolverBody;

    /// The shape in the body's own axes and world units, rebuilt if it is out of date.
    const ShapeSet& Shapes();
    /// Has the solver's copy rebuilt before the next step.
    void Invalidate();

    Vec2 offset{0};
    bool trigger = false;
    bool usedByEffector = false;
    PhysicsMaterial material;

    Ref<Body> body;
    std::unique_ptr<ShapeSet> shapes;
    bool shapesAreStale = true;
    /// Names it in contacts. It gets a new one whenever its contacts have to begin afresh.
    std::uint32_t contactId = 0;
    /// The colliders it passes through.
    std::vector<Ref<Collider>> ignored;
};

}  // namespace zelto
