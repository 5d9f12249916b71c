// The shapes of `WColliderBehavior`: its own collider, the outline drawn over it, and a group's copies.

#include <numbers>

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/groups/WObjectGroup.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"

namespace zelto {
namespace {

constexpr float kFallbackRadius = 0.5f;
/// Of an image with more separate outlines than this, only the largest is kept.
constexpr std::size_t kMostTracedPaths = 10;

constexpr int kOutlineSortingOrder = 1000;
constexpr float kOutlineWidth = 0.2f;
constexpr Color kOutlineColor{0, 0.8f, 0, 1};
constexpr int kCircleSegments = 100;

/// Turns each point, then scales it, then moves it.
Outline Transformed(Outline paths, float degrees, Vec2 scale, Vec2 shift) {
    const Quat turn = RotationZ(degrees);
    for (OutlinePath& path : paths) {
        // Turning comes first, so the scale acts along the parent's axes and not along those of
        // the turned image. A point (1, 0) turned by 90 degrees and scaled by (2, 1) ends at (0,
        // 1); scaled first it would end at (0, 2).
        for (Vec2& point : path) point = Vec2(turn * Vec3(point, 0)) * scale + shift;
    }
    return paths;
}

/// The outline of the image on `imageNode`, as the flips of its parent and its own orientation show it.
Outline TraceImage(const Node& imageNode) {
    const auto* renderer = imageNode.GetComponent<SpriteRenderer>();
    const Sprite* sprite = renderer ? renderer->GetSprite().get() : nullptr;
    if (!sprite) return {};
    Outline paths = TraceOutline(sprite->GetTexture(), sprite->pixelsPerUnit);
    // Keeps the first path, so `TraceOutline` has to put the largest one first. Ten paths all
    // stay; eleven become one.
    if (paths.size() > kMostTracedPaths) paths.resize(1);
    return Transformed(std::move(paths), imageNode.LocalAngle(), imageNode.Parent()->LocalScale(), Vec2(0));
}

std::vector<Vec3> CirclePoints(Vec2 centre, float radius) {
    std::vector<Vec3> points;
    // Gives 101 points: the first lies at 3.6 degrees and the last at 363.6, back on the first.
    for (int i = 0; i <= kCircleSegments; ++i) {
        const float angle = static_cast<float>(i + 1) * 2 * std::numbers::pi_v<float> / kCircleSegments;
        points.emplace_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)), 0);
    }
    return points;
}

std::vector<Vec3> BoxPoints(Vec2 centre, Vec2 size) {
    std::vector<Vec3> points;
    // The corners go round the box, so joining neighbours draws sides and not diagonals. A size of
    // (2, 4) about (0, 0) starts at (1, 2), then (1, -2).
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        points.emplace_back(centre + corner * size / 2.0f, 0);
    }
    return points;
}

}  // namespace

// Any text but "Box" and "Circle", an empty one included, means a polygon.
WColliderBehavior::Shape WColliderBehavior::ChosenShape() const {
    const std::string& shape = GetText("Collider");
    if (shape == "Box") return Shape::Box;
    return shape == "Circle" ? Shape::Circle : Shape::Polygon;
}

float WColliderBehavior::Radius() const {
    return PropertyValue("Collider Radius").ToFloat().value_or(kFallbackRadius);
}

/// Keeps the collider if it is a `T` already.
template <class T>
T& WColliderBehavior::UseCollider() {
    if (auto* fitting = dynamic_cast<T*>(objectCollider.Get())) return *fitting;
    // The new collider is added while the old one still exists, because the trigger flag and the
    // material are read from the old one before it goes. Size, offset and enabled state are not
    // carried over, so the caller has to set what it needs.
    T& replacement = GetNode().AddComponent<T>();
    if (objectCollider) {
        replacement.SetTrigger(objectCollider->IsTrigger());
        replacement.SetMaterial(objectCollider->Material());
        objectCollider->DestroyNow();
    }
    objectCollider = replacement;
    return replacement;
}

void WColliderBehavior::UpdateCollider() {
    if (IsColliderUpdateDisabled || isGroupCollider) return;
    const Shape shape = ChosenShape();
    if (shape == Shape::Box) {
        UseCollider<BoxCollider>();
    } else if (shape == Shape::Circle) {
        UseCollider<CircleCollider>();
    } else if (const Node* imageNode = GetNode().Find("Sprite/Rotation")) {
        UseCollider<PolygonCollider>().SetPaths(TraceImage(*imageNode));
    } else {
        // Without an image node a box stands in for the polygon. `ModifyCollider` leaves it alone,
        // since the chosen shape is still Polygon, so offset and size have to be set here.
        auto& box = UseCollider<BoxCollider>();
        box.SetOffset(Vec2(0));
        box.SetSize(assetSize);
    }
    ModifyCollider();
    objectCollider->SetEnabled(ShouldCollide());
}

void WColliderBehavior::ModifyCollider() {
    const Shape shape = ChosenShape();
    // The actual type and the chosen shape must agree. This spares the box that stands in for a
    // polygon, and a collider not yet swapped after the choice changed. A null collider fails both
    // casts and ends in the return.
    if (auto* box = dynamic_cast<BoxCollider*>(objectCollider.Get()); box && shape == Shape::Box) {
        box->SetSize(GetVector3("Collider Size"));
    } else if (auto* circle = dynamic_cast<CircleCollider*>(objectCollider.Get()); circle && shape == Shape::Circle) {
        circle->SetRadius(Radius());
    } else {
        return;
    }
    objectCollider->SetOffset(GetVector3("Center of Collider"));
}

void WColliderBehavior::ShowCollider() {
    if (!GetBool("Show Collider") || isGroupCollider || ChosenShape() == Shape::Polygon) {
        if (outline) outline->DestroyNow();
        return;
    }
    if (!outline) {
        outline = GetNode().AddComponent<LineRenderer>();
        outline->SetSortingLayer(SortingLayer::Foreground);
        outline->SetSortingOrder(kOutlineSortingOrder);
        outline->SetLoop(true);
        // The points are relative to the node, as the collider's centre is, so the outline moves
        // with it.
        outline->SetUseWorldSpace(false);
        outline->SetWidth(kOutlineWidth);
        outline->SetColor(kOutlineColor);
    }
    const Vec2 centre = GetVector3("Center of Collider");
    outline->SetPoints(ChosenShape() == Shape::Circle ? CirclePoints(centre, Radius())
                                                      : BoxPoints(centre, GetVector3("Collider Size")));
}

void WColliderBehavior::SetUpAsAGroup() {
    // From here on `UpdateCollider` does nothing and `ShowCollider` only takes the outline away,
    // so the owner's own collider does not come back.
    isGroupCollider = true;
    for (Collider* collider : Colliders()) collider->DestroyNow();
    groupColliders.clear();
}

void WColliderBehavior::RecreateColliderForGroup(const WObjectGroup& group) {
    // Starting afresh lets this run again after the group changes without piling up copies.
    SetUpAsAGroup();
    for (WSceneObject* member : group.groupObjects) {
        if (Collider* copy = CopyShapeOf(member->Base())) groupColliders.emplace_back(copy);
        member->Base().SetColliderEnabled(false);
    }
}

Collider* WColliderBehavior::CopyShapeOf(const WColliderBehavior& member) {
    const Node& memberNode = member.GetNode();
    const Collider* shape = member.ObjectCollider();
    if (const auto* polygon = dynamic_cast<const PolygonCollider*>(shape)) {
        auto& copy = GetNode().AddComponent<PolygonCollider>();
        // The copy sits on this node, so the member's turn, scale and position are worked into the
        // points themselves.
        copy.SetPaths(Transformed(polygon->Paths(), memberNode.LocalAngle(), memberNode.LocalScale(),
                                  memberNode.LocalPosition()));
        return &copy;
    }

    // Boxes and circles keep their size and bearing whatever the member's scale and rotation; games are tuned to that.
    Collider* copy = nullptr;
    if (dynamic_cast<const BoxCollider*>(shape)) {
        auto& box = GetNode().AddComponent<BoxCollider>();
        box.SetSize(member.GetVector3("Collider Size"));
        copy = &box;
    } else if (dynamic_cast<const CircleCollider*>(shape)) {
        auto& circle = GetNode().AddComponent<CircleCollider>();
        circle.SetRadius(member.Radius());
        copy = &circle;
    }
    // A centre of (1, 0) on a member at (3, 2) gives (4, 2), even if the member is turned. For a
    // member with no collider, or one of another kind, `copy` is still null here and is returned
    // as such.
    if (copy) copy->SetOffset(member.GetVector3("Center of Collider") + memberNode.LocalPosition());
    return copy;
}

void WColliderBehavior::DisableCollidersForGroup() {
    // The flag stays set, so the group has no shapes until `RecreateColliderForGroup` makes new
    // ones.
    if (isGroupCollider) SetUpAsAGroup();
}

}  // namespace zelto
