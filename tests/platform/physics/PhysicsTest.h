/*
 * Gives physics tests their shapes and a recorder of contact events. A shape is a node with a
 * collider and a body, built by one template and then optionally made dynamic. Heights and
 * distances in the tests rely on the sizes set here.
 */
#pragma once

#include <memory>

#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "support/RuntimeTest.h"

namespace zelto {

/// Builds small scenes, in which a frame is one physics step.
class PhysicsTest : public RuntimeTest {
protected:
    // Holds references, so it can be copied freely but not assigned, and is of use only as long as
    // its node exists.
    struct Thing {
        Vec2 At() const { return node.Position(); }

        Node& node;
        Body& body;
        Collider& collider;
    };
    struct Reports {
        int begins = 0, stays = 0, ends = 0;
        // Set by a begin alone; stays and ends leave it as it is.
        Contact last;
    };

    PhysicsTest() { Time::SetTargetFrameRate(50); }

    // The collider has to be added before the body is fetched, since nothing here adds a body and
    // the result is dereferenced unchecked. The scale serves as the size in units.
    template <class Shape>
    static Thing Make(Vec2 position, Vec2 scale = Vec2(1)) {
        Node& node = Node::Create("Thing");
        node.SetPosition(Vec3(position, 0));
        node.SetLocalScale(Vec3(scale, 1));
        Collider& collider = node.AddComponent<Shape>();
        return {node, *node.GetComponent<Body>(), collider};
    }
    static Thing Block(Vec2 position, Vec2 size = Vec2(2)) { return Make<BoxCollider>(position, size); }
    /// Its top is at height 0.
    static Thing Floor() { return Block({0, -1}, {100, 2}); }
    // Changes the body that the argument refers to and hands the same references back, so it can
    // wrap a call that makes a shape.
    static Thing Dynamic(Thing thing, float gravityScale = 1) {
        thing.body.SetKinematic(false);
        thing.body.SetGravityScale(gravityScale);
        return thing;
    }
    static Thing Ball(Vec2 position) { return Dynamic(Make<CircleCollider>(position, Vec2(2))); }

    // The handlers share ownership of the counters, which therefore stay valid whichever goes
    // first, the caller's pointer or the body.
    std::shared_ptr<Reports> Watch(Thing thing) {
        auto reports = std::make_shared<Reports>();
        thing.body.contactBegan.Subscribe(this, [reports](const Contact& contact) {
            ++reports->begins;
            reports->last = contact;
        });
        thing.body.contactStayed.Subscribe(this, [reports](const Contact&) { ++reports->stays; });
        thing.body.contactEnded.Subscribe(this, [reports](const Contact&) { ++reports->ends; });
        return reports;
    }
};

}  // namespace zelto
