/*
 * Advances the game's bodies one fixed step at a time and hands the hard part to a Box2D world.
 * `Step` runs the stages in order: `Prepare` picks the bodies that take part and pushes them to
 * the solver, `SubStep` moves them and gathers contacts, `WriteNodes` puts the new poses on the
 * nodes, and contacts are reported last. A body knows its entry by the slot stored in it, so slots
 * and entries must change together. `stepping` points into `entries`, so no entry may be added or
 * dropped between `Prepare` and `WriteNodes`.
 */
#include "platform/physics/detail/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "platform/core/Services.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/Limits.h"
#include "platform/scene/FramePhases.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

/// With fewer velocity iterations a motor that steers a long arm never settles.
constexpr int kVelocityIterations = 30;
constexpr int kPositionIterations = 3;

/// The world manifold's normal, from `a` to `b`, without the contact points that the world manifold works out too.
Vec2 NormalOf(b2Contact& contact) {
    const b2Manifold& manifold = *contact.GetManifold();
    // Sensor contacts touch without manifold points, so their normal is zero.
    if (manifold.pointCount == 0) return Vec2(0);
    const b2Transform& a = contact.GetFixtureA()->GetBody()->GetTransform();
    const b2Transform& b = contact.GetFixtureB()->GetBody()->GetTransform();
    // Stays for two circles whose centres coincide, as no direction leads from one to the other.
    b2Vec2 normal(1, 0);
    switch (manifold.type) {
        case b2Manifold::e_circles: {
            const b2Vec2 pointA = b2Mul(a, manifold.localPoint), pointB = b2Mul(b, manifold.points[0].localPoint);
            if (b2DistanceSquared(pointA, pointB) > b2_epsilon * b2_epsilon) {
                normal = pointB - pointA;
                normal.Normalize();
            }
            break;
        }
        case b2Manifold::e_faceA: normal = b2Mul(a.q, manifold.localNormal); break;
        // The stored normal points out of `b`, so it is turned round to lead from `a` to `b`.
        case b2Manifold::e_faceB: normal = -b2Mul(b.q, manifold.localNormal); break;
    }
    return {normal.x, normal.y};
}

}  // namespace

/// The Box2D world, and the answers to what it asks while it steps.
class PhysicsWorld::Solver : b2ContactFilter, b2ContactListener, b2DestructionListener {
public:
    explicit Solver(ContactTracker& contacts) : contacts(contacts) {
        world.SetAllowSleeping(false);
        // Forces are pushed once per step but must act in all its sub-steps, so Box2D may not drop
        // them after the first.
        world.SetAutoClearForces(false);
        world.SetContactFilter(this);
        world.SetContactListener(this);
        world.SetDestructionListener(this);
        // A body definition is static by default, so this body stays put and axis locks can hang
        // on it.
        const b2BodyDef fixed;
        ground = world.CreateBody(&fixed);
    }

    b2Body& Ground() const { return *ground; }
    bool IsFull() const { return static_cast<std::size_t>(world.GetContactCount()) >= Limits::kContacts; }
    void ClearForces() { world.ClearForces(); }
    /// Whether a collider of the coming step is one-way; until one is, no contact needs a verdict.
    void SetOneWay(bool any) { oneWay = any; }

    void Step(float seconds) {
        world.SetWarmStarting(!JointsRunAway());
        world.Step(seconds, kVelocityIterations, kPositionIterations);
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
            // The list also holds pairs of which only the bounding boxes overlap, and contacts
            // that `PreSolve` disabled.
            if (!contact->IsTouching() || !contact->IsEnabled()) continue;
            const auto &a = SolverBody::TagOf(*contact->GetFixtureA()), &b = SolverBody::TagOf(*contact->GetFixtureB());
            contacts.Note(*a.collider, a.contactId, *b.collider, b.contactId, [contact] { return NormalOf(*contact); });
        }
    }

private:
    /// Joints that cannot all hold pull harder with every step that starts from the last one's impulses, until the
    /// numbers overflow.
    bool JointsRunAway() const {
        for (const b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) {
            // With an inverse time step of 1, the reaction force is the joint's last impulse
            // itself. The negated comparison also catches NaN, which `>=` would let through.
            if (!(joint->GetReactionForce(1).Length() < Limits::kImpulse)) return true;
        }
        return false;
    }

    // Box2D makes no contact for a pair refused here, so the list stops growing at `kContacts`.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !IsFull() && ContactTracker::MayTouch(SolverBody::ColliderOf(*a), SolverBody::ColliderOf(*b));
    }
    // Box2D enables a contact again whenever it updates it, so a verdict does not last and has to
    // be given anew on each call.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (!oneWay) return;
        Collider& a = SolverBody::ColliderOf(*contact->GetFixtureA());
        Collider& b = SolverBody::ColliderOf(*contact->GetFixtureB());
        if (ContactTracker::IsOneWay(a, b)) contact->SetEnabled(contacts.Blocks(a, b, NormalOf(*contact)));
    }
    // Destroying a body destroys its joints too, and this is the last moment to tell the handle of
    // such a joint.
    void SayGoodbye(b2Joint* joint) override { JointHandle::Forget(*joint); }
    void SayGoodbye(b2Fixture*) override {}

    ContactTracker& contacts;
    b2World world{{0, Physics::kGravity}};
    b2Body* ground;
    bool oneWay = true;
};

PhysicsWorld::PhysicsWorld() {
    solver = std::make_unique<Solver>(contacts);
    Service<FramePhases>().physicsStep.Subscribe(this, [this] { Step(Time::kFixedStep); });
}

// Members go in reverse order of declaration, so the entries' solver copies are destroyed while
// the Box2D world they call still exists.
PhysicsWorld::~PhysicsWorld() = default;

// Compacts once more than half of the entries are empty: with 5 entries, 3 removed ones are
// dropped here, while 2 wait for the next step.
void PhysicsWorld::Add(Body& body) {
    // No steps run while time stands still, yet bodies may come and go.
    if (removedCount > entries.size() / 2) DropRemovedBodies();
    atRest = false;
    body.slot = entries.size();
    entries.push_back({&body});
}

// A slot can be out of date, so the entry must still name this body. A second removal therefore
// does nothing.
void PhysicsWorld::Remove(Body& body) {
    if (body.slot >= entries.size() || entries[body.slot].body != &body) return;
    // The entry is emptied, which destroys the solver's copy, but keeps its place so that the
    // slots of later bodies stay right.
    entries[body.slot] = {};
    ++removedCount;
}

void PhysicsWorld::Add(Joint& joint) {
    joints.emplace_back(joint);
}

void PhysicsWorld::Remove(Joint& joint) {
    joints.remove_if([&](const SolverJoint& each) { return &each.joint == &joint; });
}

void PhysicsWorld::Release(Joint& joint) {
    for (SolverJoint& each : joints) {
        if (&each.joint == &joint) each.Release();
    }
}

void PhysicsWorld::SetIgnored(Collider& collider, Collider& other, bool ignored) {
    auto& list = collider.ignored;
    // Leaves early if the list already says what is wanted, so no collider is listed twice or
    // invalidated for nothing.
    if ((std::find(list.begin(), list.end(), &other) != list.end()) == ignored) return;
    std::erase_if(list, [&](const Ref<Collider>& each) { return !each || each == &other; });
    if (ignored) list.emplace_back(other);
    collider.Invalidate();
}

void PhysicsWorld::ForEachCollider(const std::function<void(Collider&, const ShapeSet&, const Pose&)>& visit) {
    for (const Entry& entry : entries) {
        if (!entry.body || entry.body->colliders.empty()) continue;
        Body& body = *entry.body;
        body.ReadNode();
        if (!body.inBounds) continue;
        for (Collider* collider : body.colliders) visit(*collider, collider->Shapes(), body.motion.pose);
    }
}

bool PhysicsWorld::IsOverloaded() const {
    return contacts.Count() >= Limits::kContacts || solver->IsFull();
}

void PhysicsWorld::Stir() {
    if (auto* world = FindService<PhysicsWorld>()) world->atRest = false;
}

void PhysicsWorld::Step(float seconds) {
    if (atRest) return;
    // The stages below use `entry.body` without a null check, so empty entries must be gone first.
    if (removedCount > 0) DropRemovedBodies();
    Prepare(seconds);
    // With too many contacts, one long sub-step takes the place of up to 32 short ones: less
    // exact, but the cost stays bounded.
    const int subSteps = IsOverloaded() ? 1 : CountSubSteps(seconds);
    for (int i = 0; i < subSteps; ++i) SubStep(seconds / static_cast<float>(subSteps));
    if (solving) solver->ClearForces();
    WriteNodes();
    contacts.Report();
}

void PhysicsWorld::DropRemovedBodies() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.body; });
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].body->slot = i;
    removedCount = 0;
}

// A joint between two kinematic bodies has nothing to pull. `Prepare` looks up both bodies by
// slot, so both must be enabled.
bool PhysicsWorld::Holds(const Joint& joint) const {
    const Body *own = joint.body.Get(), *connected = joint.connected.Get();
    return own && connected && own != connected && own->IsActiveAndEnabled() && connected->IsActiveAndEnabled() &&
           !(own->IsKinematic() && connected->IsKinematic());
}

// Goes over the entries twice, because whether a kinematic body matters depends on whether any
// other body is dynamic or any kinematic one senses.
void PhysicsWorld::Prepare(float seconds) {
    solving = false;
    bool sensing = false;
    for (const Entry& entry : entries) {
        const Body& body = *entry.body;
        solving |= !body.IsKinematic();
        if (!body.IsKinematic()) continue;
        for (const Collider* collider : body.colliders) sensing |= collider->trigger || body.fullKinematicContacts;
    }
    for (const SolverJoint& each : joints) {
        if (Holds(each.joint))
            entries[each.joint.body->slot].jointed = entries[each.joint.connected->slot].jointed = true;
    }

    stepping.clear();
    overlapping.clear();
    bool oneWay = false;
    for (Entry& entry : entries) {
        Body& body = *entry.body;
        const bool hasShape = !body.colliders.empty();
        // The exchange stands first so that `jointed` is reset for the next step whatever the
        // other conditions say.
        const bool solved = std::exchange(entry.jointed, false) || !body.IsKinematic() || (solving && hasShape);
        const bool sensed = sensing && hasShape && body.IsKinematic();
        const bool takesPart = solved || sensed || body.HasSomewhereToGo();
        if (takesPart) body.ReadNode();
        // Comes after `ReadNode`, so that the bounds check sees the current pose. Dropping the
        // copy removes the body from the Box2D world.
        if (!solved || !body.inBounds) entry.copy.reset();
        if (!takesPart) continue;
        if (!body.inBounds) {
            body.requests = {};
            continue;
        }

        entry.poseBefore = body.motion.pose;
        body.BeginStep(seconds);
        stepping.push_back(&entry);
        if (sensed) overlapping.push_back(&body);
        if (!solved) continue;
        for (const Collider* collider : body.colliders) oneWay |= collider->usedByEffector;
        if (!entry.copy) entry.copy = std::make_unique<SolverBody>(body, solver->Ground());
        entry.copy->Push(seconds);
    }
    // Once this is true, `Step` returns at its first line until `Add` or `Stir` clears it.
    atRest = !solving && !sensing && stepping.empty();
    solver->SetOneWay(oneWay);
    // A joint needs the copies of both its bodies, so this waits until the loop has made or
    // dropped them all.
    PrepareJoints();
}

void PhysicsWorld::PrepareJoints() {
    for (SolverJoint& each : joints) {
        const SolverBody* own = Holds(each.joint) ? entries[each.joint.body->slot].copy.get() : nullptr;
        const SolverBody* connected = own ? entries[each.joint.connected->slot].copy.get() : nullptr;
        if (connected) {
            each.Push(*own->Get(), *connected->Get());
        } else {
            each.Release();
        }
    }
}

// Finds how many sub-steps keep the fastest body within the solver's limits. At speed 500 and a
// step of 0.02, a body travels 10 units; 10 / 1.9 is 5.3, which makes 6 sub-steps.
int PhysicsWorld::CountSubSteps(float seconds) const {
    float needed = 1;
    for (const Entry* entry : stepping) {
        const Body& body = *entry->body;
        // Without a copy, a body's path matters only if overlaps are looked for and it has a
        // shape.
        if (!entry->copy && (overlapping.empty() || body.colliders.empty())) continue;
        Vec2 velocity = body.motion.velocity;
        if (!body.IsKinematic()) {
            const Vec2 gravity(0, Physics::kGravity * body.GravityScale());
            // Takes the larger of the speeds before and after the step's acceleration, axis by
            // axis, so that neither a braking nor a falling body is underrated.
            velocity = glm::max(glm::abs(velocity),
                                glm::abs(velocity + (gravity + body.requests.force / body.Mass()) * seconds));
        }
        needed = std::max({needed, glm::length(velocity) * seconds / Limits::kTravelPerSubStep,
                           std::abs(body.motion.spin) * seconds / Limits::kTurnPerSubStep});
    }
    return static_cast<int>(std::ceil(std::min<float>(needed, Limits::kSubSteps)));
}

void PhysicsWorld::SubStep(float seconds) {
    if (solving) solver->Step(seconds);
    for (Entry* entry : stepping) {
        if (entry->copy) {
            entry->copy->Pull();
        } else {
            // Bodies outside the solver are kinematic, so their velocity alone moves them.
            BodyMotion& motion = entry->body->motion;
            motion.pose.position += motion.velocity * seconds;
            motion.pose.angle += motion.spin * seconds;
        }
    }
    // Overlaps are looked for after the loop, when all bodies stand where this sub-step leaves
    // them.
    contacts.NoteOverlaps(overlapping);
    contacts.EndSubStep();
}

void PhysicsWorld::WriteNodes() {
    // The predicate also ends the step for each body, moved or not; those that did not move are
    // then left out of the writing.
    std::erase_if(stepping, [](const Entry* entry) {
        entry->body->EndStep();
        return entry->body->motion.pose == entry->poseBefore;
    });

    // A parent written after its child drags the child along, which a second round puts right.
    for (const bool again : {false, true}) {
        for (const Entry* entry : stepping) {
            Body& body = *entry->body;
            // An unchanged version means that no parent has moved the node since it was written in
            // the first round.
            if (again && body.nodeVersion == body.GetNode().WorldVersion()) continue;
            body.WriteNode(body.motion.pose.angle != entry->poseBefore.angle);
        }
    }
}

}  // namespace zelto
