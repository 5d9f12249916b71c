#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/WObject.h"

namespace zelto {

class Body;
class ObjectClass;
class WBaseBehavior;

/// A visible object of a game. From its creation on it has a Base behaviour and a kinematic rigid body.
/// Its forces, positions and velocities are in metres; the body's own are in scene units.
class WSceneObject final : public WObject {
public:
    /// The Base behaviour's "Name", trimmed.
    std::string Name() const override;
    void SetName(const std::string& name) override;
    WSceneObject* AsSceneObject() override { return this; }

    WBaseBehavior& Base() const { return *baseBehavior; }
    Body& Rigidbody() const { return *body; }

    /// Its object class, the Base behaviour's "Group"; empty without one.
    std::string Class() const;
    void SetClass(const std::string& className);

    /// One of the game builder's flags, which are properties of the Base behaviour.
    bool AllowNewDuplication() const;
    void SetAllowNewDuplication(bool allow);

    void AddForce(Vec2 force);
    /// Along the body's own axes.
    void AddRelativeForce(Vec2 force);
    void AddTorque(float torque);
    void MovePosition(Vec2 position);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

private:
    friend class ObjectClass;
    friend class ObjectClassTable;
    friend class ObjectSets;

    void OnCreate() override;
    void OnEnable() override { TellClass(); }
    void OnDisable() override { TellClass(); }
    void FirstBehaviorChanged() override { TellClass(); }
    /// What the class keeps for its walks may have changed.
    void TellClass() const;
    void SetRuntimeDerivied(bool) override { ConfigureRigidbody(); }
    void BehaviorNameLost(WName name) override;
    std::vector<WObject*> ClassMates() const override;
    void ConfigureRigidbody();

    /// Tells the affected and the selected set whether they hold it.
    std::array<std::uint64_t, 2> setMarks{};
    Ref<WBaseBehavior> baseBehavior;
    Ref<Body> body;
    /// The class that lists it, and when it joined.
    ObjectClass* objectClass = nullptr;
    std::uint64_t joinOrder = 0;
};

}  // namespace zelto
