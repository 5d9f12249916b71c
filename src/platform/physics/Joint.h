#pragma once

#include "platform/core/Maths.h"
#include "platform/scene/Component.h"

class b2Joint;
class b2World;

namespace zelto {

class Body;
struct JointEnds;

/// Ties the `Body` on its node, which it adds if there is none, to another. It holds while both are active and one
/// of them is dynamic; joined to nothing or to its own body it does nothing.
class Joint : public Component {
public:
    Body* ConnectedBody() const;
    void SetConnectedBody(Body* other);

    /// Where it holds its own body, in that node's local units.
    Vec2 Anchor() const { return anchor; }
    void SetAnchor(Vec2 value) { anchor = value; }
    /// Where it holds the connected body, in that node's local units.
    Vec2 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vec2 value) { connectedAnchor = value; }

    /// Whether the two bodies still collide with each other; they do not by default.
    bool CollideConnected() const { return collideConnected; }
    void SetCollideConnected(bool collide) { collideConnected = collide; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual b2Joint* Build(b2World& world, const JointEnds& ends) = 0;
    /// Brings the solver's joint up to date before a step.
    virtual void Tune(b2Joint& joint) const = 0;
    virtual void OnConnectedBodyChanged() {}

    Body* OwnBody() const;

private:
    friend class PhysicsWorld;
    friend class SolverJoint;

    Ref<Body> body;
    Ref<Body> connected;
    Vec2 anchor{0};
    Vec2 connectedAnchor{0};
    bool collideConnected = false;
};

}  // namespace zelto
