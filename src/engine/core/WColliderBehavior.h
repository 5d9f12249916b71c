#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/WBehavior.h"
#include "engine/core/base/ContactList.h"

namespace zelto {

class Collider;
class LineRenderer;
struct Contact;
struct WObjectGroup;

/// The half of the Base behaviour that gives an object its shape and records what it touches.
///
/// Sizes are in the object's local units, like its image. Colliders are enabled only during a run. The owner of an
/// object group has no collider of its own but a copy of each member's, and the members' own stay off.
class WColliderBehavior : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    /// A drawn behaviour reports the size of what it draws; the shape follows unless "Edit Collider" is on.
    void ObjectSizeChanged(Vec3 size);
    /// Makes the collider afresh from "Collider"; a polygon is traced from the image at "Sprite/Rotation".
    void UpdateCollider();
    void SetColliderEnabled(bool enabled);

    /// Null on the owner of a group.
    Collider* ObjectCollider() const { return objectCollider.Get(); }
    /// Its own collider, or on the owner of a group the copies.
    std::vector<Collider*> Colliders() const;
    /// The upright rectangle of the world around all of those; nothing without any.
    std::optional<Rect> ColliderBounds() const;

    bool IsSolid(bool solid) const;
    /// Whether a contact with `other` began since the rules last ran.
    bool CollidedWithObject(WObject& other) const;
    bool IsTouchingObject(WObject& other) const;

    void SetUpAsAGroup();
    void RecreateColliderForGroup(const WObjectGroup& group);
    void DisableCollidersForGroup();
    bool IsChildOfGroup() const;

    void PropertyUpdated(WName name) override;

    /// Keeps `UpdateCollider` from doing anything. Set on clones that leave a pool.
    bool IsColliderUpdateDisabled = false;

protected:
    void BehaviorSetup() override;
    void RuntimeToggledLogic() override;
    void ColliderSetHidden(bool hidden);
    /// Forgets all contacts, and makes the others forget this object.
    void CleanTouchedObjects();

private:
    enum class Shape { Box, Circle, Polygon };

    Shape ChosenShape() const;
    float Radius() const;
    template <class T>
    T& UseCollider();
    void ModifyCollider();
    void ShowCollider();
    void UpdateColliderSolid();
    void UpdateColliderMaterial();
    void EnableColliders(bool enabled);
    bool ShouldCollide() const;
    Collider* CopyShapeOf(const WColliderBehavior& member);

    void OnContactBegan(const Contact& contact);
    void OnContactStayed(const Contact& contact);
    void OnContactEnded(const Contact& contact);

    ContactList collidedWithObject;
    /// That list holds only until the next pass of the rules ends; this many had ended when it was begun.
    std::uint64_t collidedAfterPass = 0;
    ContactList touchingObject;
    Ref<Collider> objectCollider;
    std::vector<Ref<Collider>> groupColliders;
    Ref<LineRenderer> outline;
    Vec3 assetSize{1};
    bool isColliderActive = true;
    bool isHidden = false;
    bool isGroupCollider = false;
};

}  // namespace zelto
