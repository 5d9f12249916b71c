/*
 * Holds a body's state between its node and the physics world. Setters bring values into range and
 * store them as settings, motion or requests for the next step; angles are kept in radians and
 * converted to degrees at the interface. `ReadNode` takes over a placement that was changed from
 * outside, and `WriteNode` puts the body's pose back on the node. Around a step, `BeginStep` turns
 * requested moves into velocities and `EndStep` restores the ones set aside. The node's version
 * number tells the body's own writes from those of others.
 */
#include "platform/physics/Body.h"

#include <numbers>

#include "platform/core/Services.h"
#include "platform/physics/detail/Limits.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/scene/Node.h"

namespace zelto {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

/// Smaller differences are the rounding of a placement that was read and written back, not a move.
constexpr float kTolerance = 1e-4f;

bool Differs(Vec2 a, Vec2 b, float tolerance) {
    return !Limits::IsWithin(a - b, tolerance);
}

/// The two layers for overlays and backdrops each keep to themselves; all others share one group.
int CollisionGroupOf(int layer) {
    constexpr int kOverlayLayer = 8, kBackdropLayer = 13;
    return layer == kOverlayLayer || layer == kBackdropLayer ? layer : 0;
}

}  // namespace

void Body::SetKinematic(bool kinematic) {
    settings.kinematic = kinematic;
    // Only forces are dropped; a pending move stays and is carried out in the next step.
    if (kinematic) {
        requests.force = Vec2(0);
        requests.torque = 0;
    }
    PhysicsWorld::Stir();
}

void Body::SetFullKinematicContacts(bool full) {
    fullKinematicContacts = full;
    PhysicsWorld::Stir();
}

void Body::SetMass(float mass) {
    settings.mass = Limits::Within(mass, Limits::kLeastMass, Limits::kMass);
}

void Body::SetDrag(float drag) {
    settings.drag = Limits::Within(drag, 0, Limits::kFactor);
}

void Body::SetAngularDrag(float drag) {
    settings.angularDrag = Limits::Within(drag, 0, Limits::kFactor);
}

void Body::SetGravityScale(float scale) {
    settings.gravityScale = Limits::Within(scale, Limits::kFactor);
}

void Body::SetVelocity(Vec2 velocity) {
    motion.velocity = Limits::Within(velocity, Limits::kSpeed);
    PhysicsWorld::Stir();
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    motion.spin = Limits::Within(glm::radians(degreesPerSecond), Limits::kSpin);
    PhysicsWorld::Stir();
}

Vec2 Body::Position() {
    ReadNode();
    return motion.pose.position;
}

float Body::Rotation() {
    ReadNode();
    return glm::degrees(motion.pose.angle);
}

void Body::AddForce(Vec2 force) {
    if (!settings.kinematic) requests.force += Limits::Within(force, Limits::kForce);
}

void Body::AddRelativeForce(Vec2 force) {
    // The angle must be current before the force is turned by it.
    ReadNode();
    AddForce(motion.pose.Turn(Limits::Within(force, Limits::kForce)));
}

void Body::AddTorque(float torque) {
    if (!settings.kinematic) requests.torque += Limits::Within(torque, Limits::kForce);
}

void Body::MovePosition(Vec2 position) {
    // A second call before the step replaces the first target.
    requests.position = Limits::Within(position, Limits::kPosition);
    PhysicsWorld::Stir();
}

void Body::MoveRotation(float degrees) {
    requests.angle = Limits::Within(glm::radians(degrees), Limits::kAngle);
    PhysicsWorld::Stir();
}

void Body::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
}

void Body::OnDisable() {
    // It comes back at rest; otherwise a pooled object would start each life at the speed that ended the last.
    motion.velocity = Vec2(0);
    motion.spin = 0;
    requests = {};
    // The world may no longer exist at this point, and then there is nothing to leave.
    if (auto* world = FindService<PhysicsWorld>()) world->Remove(*this);
}

void Body::ReadNode() {
    Node& node = GetNode();
    // Compared on every call, before the early return below, so that a change of layer counts even
    // if the node has not moved.
    if (const int group = CollisionGroupOf(node.Layer()); group != collisionGroup) {
        collisionGroup = group;
        ++colliderRevision;
    }
    if (nodeVersion == node.WorldVersion()) return;
    nodeVersion = node.WorldVersion();

    const Placement& world = node.World();
    const Vec2 position(world.position);
    // The angle about z from the quaternion: for a quarter turn z and w are equal, atan2 gives 45
    // degrees, and doubling gives 90.
    const float angle = 2 * std::atan2(world.rotation.z, world.rotation.w);
    inBounds = Limits::IsWithin(position, Limits::kPosition) && std::isfinite(angle);
    // The last good pose stays, and the node is not examined again until its version changes.
    if (!inBounds) return;

    Pose& pose = motion.pose;
    // Rounding grows with the distance from the origin: at 1000 units the tolerance is ten times
    // that near the origin.
    const float reach = std::max(1.0f, glm::length(position) / 100);
    if (Differs(position, pose.position, kTolerance * reach)) pose.position = position;
    // Only the shortest difference is added, which keeps the count of whole turns: with the body
    // at 370 degrees and the node now at 20, the remainder is 10 and the body goes to 380.
    const double turn = std::remainder(double{angle} - pose.angle, kFullTurn);
    if (std::abs(turn) > kTolerance) pose.angle += static_cast<float>(turn);

    // Turning the world axes back by the angle leaves scale, flips and skew. A node scaled by 2 in
    // x and turned by 90 degrees has the x axis (0, 2), which becomes (2, 0).
    const Pose back{.angle = -angle};
    const glm::mat2 now(back.Turn(Vec2(world.axes[0])), back.Turn(Vec2(world.axes[1])));
    const auto axisDiffers = [&](int axis) {
        return Differs(now[axis], stretch[axis], kTolerance * Limits::Within(glm::length(now[axis]), Limits::kFactor));
    };
    // A node that merely moved or turned keeps its stretch, so the colliders need no rebuilding.
    if (!axisDiffers(0) && !axisDiffers(1)) return;
    stretch = now;
    ++colliderRevision;
}

void Body::WriteNode(bool turned) {
    Node& node = GetNode();
    node.SetPosition(Vec3(motion.pose.position, node.Position().z));
    // The node gets the wrapped angle, 10 for 370, while the pose keeps its whole turns.
    if (turned) node.SetAngle(static_cast<float>(glm::degrees(std::remainder(motion.pose.angle, kFullTurn))));
    // Taken after the writes, or the next `ReadNode` would treat them as a move from outside.
    nodeVersion = node.WorldVersion();
    inBounds = Limits::IsWithin(motion.pose.position, Limits::kPosition);
}

bool Body::HasSomewhereToGo() const {
    return motion.velocity != Vec2(0) || motion.spin != 0 || requests.position || requests.angle;
}

void Body::BeginStep(float seconds) {
    const BodyConstraints& constraints = settings.constraints;
    // A frozen axis becomes 0 and a free one 1, so multiplying by this removes motion along frozen
    // axes.
    const Vec2 freeAxes(!constraints.freezeX, !constraints.freezeY);
    motion.velocity *= freeAxes;
    if (constraints.freezeRotation) motion.spin = 0;
    // Saved after the constraints, so that `EndStep` cannot bring back speed along a frozen axis.
    requests.keptVelocity = motion.velocity;
    requests.keptSpin = motion.spin;

    // Of a move too long for one step the first part is a leap, so that the target is always reached.
    Pose& pose = motion.pose;
    if (requests.position) {
        const Vec2 way = (*requests.position - pose.position) * freeAxes;
        const float length = glm::length(way), longest = Limits::kSpeed * seconds;
        const Vec2 travelled = length > longest ? way * (longest / length) : way;
        // If a step can cover 10 units and the target is 25 away, the body leaps 15 here and
        // travels the last 10.
        pose.position += way - travelled;
        motion.velocity = travelled / seconds;
    }
    if (requests.angle) {
        // The shorter way round: from 10 degrees to 350 it turns by -20.
        const double turn = std::remainder(double{*requests.angle} - pose.angle, kFullTurn);
        motion.spin = static_cast<float>(turn) / seconds;
    }
}

void Body::EndStep() {
    // Without a requested move, the velocity that the step produced stands.
    if (requests.position) motion.velocity = requests.keptVelocity;
    if (requests.angle) motion.spin = requests.keptSpin;
    // Last, because the kept velocities are cleared along with the rest.
    requests = {};
}

}  // namespace zelto
