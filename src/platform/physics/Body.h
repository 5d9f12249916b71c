#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/physics/Contact.h"
#include "platform/physics/detail/BodyState.h"
#include "platform/scene/Component.h"

namespace zelto {

/// A 2D rigid body: it moves its node in world x and y and turns it about z. Lengths are world units and angles
/// degrees, counter-clockwise. Moving the node teleports the body, which keeps its velocity.
///
/// Any value is safe to pass: what is not a number counts as 0, and what is out of range as the nearest in range.
class Body final : public Component {
public:
    /// A kinematic body, the default, moves by its velocity alone; a dynamic one also feels gravity, forces, contacts
    /// and joints. Forces asked of a body that turns kinematic are dropped.
    bool IsKinematic() const { return settings.kinematic; }
    void SetKinematic(bool kinematic);

    float Mass() const { return settings.mass; }
    void SetMass(float mass);
    float Drag() const { return settings.drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return settings.angularDrag; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return settings.gravityScale; }
    void SetGravityScale(float scale);

    BodyConstraints Constraints() const { return settings.constraints; }
    void SetConstraints(BodyConstraints constraints) { settings.constraints = constraints; }
    bool FreezeRotation() const { return settings.constraints.freezeRotation; }
    void SetFreezeRotation(bool frozen) { settings.constraints.freezeRotation = frozen; }

    /// Whether, while kinematic, it reports solid contacts with other kinematic bodies. Triggers always report.
    bool FullKinematicContacts() const { return fullKinematicContacts; }
    void SetFullKinematicContacts(bool full);

    Vec2 Velocity() const { return motion.velocity; }
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const { return glm::degrees(motion.spin); }
    void SetAngularVelocity(float degreesPerSecond);

    Vec2 Position();
    /// Counts whole turns: it does not wrap at 360.
    float Rotation();

    /// Forces act at the centre of mass, during the next step only.
    void AddForce(Vec2 force);
    /// A force along the body's own axes.
    void AddRelativeForce(Vec2 force);
    void AddTorque(float torque);

    /// Travels to a target during the next step, pushing and being stopped by what is in the way. The velocity is
    /// set aside for that step and is the same after it.
    void MovePosition(Vec2 position);
    /// As `MovePosition`; it also turns a body whose rotation is frozen.
    void MoveRotation(float degrees);

    /// Raised after a step, once for each pair of colliders, on both bodies while their nodes are active.
    Event<const Contact&> contactBegan;
    Event<const Contact&> contactStayed;
    Event<const Contact&> contactEnded;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class ContactTracker;
    friend class PhysicsWorld;
    friend class SolverBody;
    friend class SolverJoint;

    /// Takes over the node's placement and layer, if they changed.
    void ReadNode();
    void WriteNode(bool turned);
    bool HasSomewhereToGo() const;
    /// Settles what the coming step does: applies the constraints and turns pending moves into velocities.
    void BeginStep(float seconds);
    /// Forgets the forces and moves that the step used up.
    void EndStep();

    BodySettings settings;
    BodyMotion motion;
    BodyRequests requests;
    bool fullKinematicContacts = false;

    /// The enabled ones.
    std::vector<Collider*> colliders;
    /// Takes the node's local x and y to the body's own axes: the node's scale, flips and skew.
    glm::mat2 stretch{1};
    /// Only bodies of one group touch.
    int collisionGroup = 0;
    /// Goes up whenever the solver's copy of the colliders is out of date.
    unsigned colliderRevision = 0;
    std::optional<std::uint32_t> nodeVersion;
    /// False while the node is too far away, or nowhere; such a body is left alone.
    bool inBounds = true;
    /// Its place in the world's list, while it is enabled.
    std::size_t slot = 0;
};

}  // namespace zelto
