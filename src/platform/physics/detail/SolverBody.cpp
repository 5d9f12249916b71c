/*
 * Keeps one Box2D body in line with one `Body`: `Push` sends its state before the solver runs, and
 * `Pull` fetches the outcome. `Push` compares settings, collider revision and pose with what it
 * last saw, and rebuilds fixtures, mass and axis lock only where they differ, while velocities and
 * forces are sent on every call. The rebuilding has a fixed order, as the mass is worked out from
 * the fixtures and the lock is placed at the centre of mass.
 */
#include "platform/physics/detail/SolverBody.h"

#include <box2d/box2d.h>

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/ShapeSet.h"

namespace zelto {
namespace {

/// Slower impacts do not bounce, so that bouncy bodies come to rest.
constexpr float kLeastBounceSpeed = 10;

}  // namespace

// Stores the pose it creates the body at, so that the next `Push` does not take it for a teleport.
SolverBody::SolverBody(Body& body, b2Body& ground) : body(body), ground(ground), pose(body.motion.pose) {
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    definition.position = {pose.position.x, pose.position.y};
    definition.angle = pose.angle;
    copy = ground.GetWorld()->CreateBody(&definition);
}

SolverBody::~SolverBody() {
    // Box2D destroys the axis lock's joint along with the body and announces it to the world's
    // destruction listener, all before the member `axisLock` is destroyed.
    ground.GetWorld()->DestroyBody(copy);
}

const SolverBody::Tag& SolverBody::TagOf(b2Fixture& fixture) {
    return *reinterpret_cast<const Tag*>(fixture.GetUserData().pointer);
}

void SolverBody::Push(float seconds) {
    const BodySettings before = std::exchange(settings, body.settings);
    const bool changedKind = settings.kinematic != before.kinematic;
    const bool reshaped = std::exchange(colliderRevision, body.colliderRevision) != body.colliderRevision;
    // `Pull` stores the same pose here and in the body, so a difference means that something other
    // than the solver moved it.
    const bool teleported = std::exchange(pose, body.motion.pose) != body.motion.pose;
    const bool rebalanced =
        changedKind || reshaped || settings.mass != before.mass || settings.constraints != before.constraints;

    if (changedKind) copy->SetType(settings.kinematic ? b2_kinematicBody : b2_dynamicBody);
    // After a change of kind this has the contacts found again at once, and not a step late.
    if (changedKind || teleported) copy->SetTransform({pose.position.x, pose.position.y}, pose.angle);
    if (reshaped) RebuildFixtures();
    if (rebalanced) ApplyMass();
    if (rebalanced || teleported) LockAxes();
    ApplyMotion(seconds);
}

void SolverBody::Pull() {
    const b2Vec2 position = copy->GetPosition(), velocity = copy->GetLinearVelocity();
    pose = {{position.x, position.y}, copy->GetAngle()};
    body.motion = {pose, {velocity.x, velocity.y}, copy->GetAngularVelocity()};
}

void SolverBody::RebuildFixtures() {
    while (b2Fixture* fixture = copy->GetFixtureList()) copy->DestroyFixture(fixture);
    // Every change of a contact id makes the colliders afresh, so the tags never go out of date.
    tags.clear();
    // Fixtures keep the addresses of their tags, so the room is reserved up front and no later tag
    // makes the earlier ones move.
    tags.reserve(body.colliders.size());
    for (Collider* collider : body.colliders) {
        b2FixtureDef definition;  // Without density: `ApplyMass` spreads the body's mass over the shapes.
        definition.userData.pointer =
            reinterpret_cast<std::uintptr_t>(&tags.emplace_back(collider, collider->contactId));
        definition.isSensor = collider->trigger;
        definition.friction = collider->material.friction;
        definition.restitution = collider->material.bounciness;
        definition.restitutionThreshold = kLeastBounceSpeed;
        for (const auto& part : collider->Shapes().Parts()) {
            definition.shape = part.get();
            // Box2D clones the shape, so the `ShapeSet` keeps its own. All parts of a collider
            // share one tag.
            copy->CreateFixture(&definition);
        }
    }
}

void SolverBody::ApplyMass() {
    // Must come before `SetMassData`: when this setting changes, Box2D resets the mass from the
    // densities, which are zero here.
    copy->SetFixedRotation(settings.constraints.freezeRotation);
    if (settings.kinematic) return;

    // Sums up the solid shapes at density 1, so that mass equals area. Areas 1 and 3 centred at x
    // = 0 and x = 4 give a centre of 12 / 4 = 3.
    b2MassData solid{0, {0, 0}, 0};
    for (const b2Fixture* fixture = copy->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        solid = {solid.mass + part.mass, solid.center + part.mass * part.center, solid.I + part.I};
    }
    // Stands for a body without solid shapes: its mass sits at the origin, with an inertia of 1.
    b2MassData mass{settings.mass, {0, 0}, 1};
    if (solid.mass > 0) {
        mass.center = (1 / solid.mass) * solid.center;
        // The solver subtracts the centre's share from the inertia, and what is left must survive the rounding.
        constexpr float kLeastExcess = 1.001f;
        mass.I = settings.mass * std::max(solid.I / solid.mass, mass.center.LengthSquared() * kLeastExcess);
    }
    copy->SetMassData(&mass);
}

// The lock is anchored where the body stands, so it has to be made again after a teleport, or it
// would pull the body back.
void SolverBody::LockAxes() {
    axisLock.Reset();
    const bool freezeX = settings.constraints.freezeX, freezeY = settings.constraints.freezeY;
    if (settings.kinematic || !(freezeX || freezeY)) return;

    // The pin still lets the body turn; `ApplyMass` deals with frozen rotation.
    if (freezeX && freezeY) {
        b2RevoluteJointDef pin;
        pin.Initialize(&ground, copy, copy->GetWorldCenter());
        axisLock.Reset(ground.GetWorld()->CreateJoint(&pin));
    } else {
        b2WheelJointDef rail;
        // A wheel joint leaves its axis free, so freezing x needs the vertical axis.
        rail.Initialize(&ground, copy, copy->GetWorldCenter(), freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        axisLock.Reset(ground.GetWorld()->CreateJoint(&rail));
    }
}

void SolverBody::ApplyMotion(float seconds) {
    const BodyRequests& requests = body.requests;
    Vec2 velocity = body.motion.velocity;
    if (requests.position) {
        // The target is for the origin, but the velocity is that of the centre of mass, which swings round it.
        const Vec2 center(copy->GetLocalCenter().x, copy->GetLocalCenter().y);
        // With the centre at (1, 0) and a quarter turn in this step, the centre has to move by
        // (-1, 1) for the origin to stay on course.
        velocity += (Pose{.angle = pose.angle + body.motion.spin * seconds}.Turn(center) - pose.Turn(center)) / seconds;
    }
    copy->SetLinearVelocity({velocity.x, velocity.y});
    copy->SetAngularVelocity(body.motion.spin);
    // A body on its way to a requested position must arrive there exactly, so gravity, drag and
    // forces are kept off it; a requested angle likewise rules out angular drag and torque.
    copy->SetGravityScale(requests.position ? 0 : settings.gravityScale);
    copy->SetLinearDamping(requests.position ? 0 : settings.drag);
    copy->SetAngularDamping(requests.angle ? 0 : settings.angularDrag);
    if (!requests.position) copy->ApplyForceToCenter({requests.force.x, requests.force.y}, true);
    if (!requests.angle) copy->ApplyTorque(requests.torque, true);
}

}  // namespace zelto
