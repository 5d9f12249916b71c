#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/WColliderBehavior.h"
#include "platform/core/Event.h"
#include "platform/widgets/PointerEvent.h"

namespace zelto {

class Camera;

/// The behaviour "Base" that every scene object has: its name, object class, placement, visibility and layer, the
/// touch conditions, and the general actions and conditions.
///
/// It applies its properties to the node, and at the end of each frame copies the node's placement back into them.
/// While its object is a member of a group, properties are stored but not applied.
class WBaseBehavior final : public WColliderBehavior, public PressHandler {
public:
    static void Describe(BehaviorTable& table);

    /// "Name", trimmed.
    std::string Name() const;
    bool IsGroupOwner() const { return !PropertyValue("GroupOwnerID").IsNone(); }
    bool IsGroup(const std::string& className) const { return GetText("Group") == className; }
    /// The node's turn about z in the world, from 0 up to 360. An angle that was set reads back exactly.
    float Angle() const;

    /// Copies the placement of this object's node, and of the objects below it, into their properties.
    void SetBasePropertiesToCurrentState();
    /// Switches everything on and below the node that draws, except lines.
    void SetRender(bool enabled);
    /// Puts the node on `layer` under `parent`; outside a load it keeps its place on screen.
    void MoveObjectBasedOnLayerChange(const Camera& from, const Camera& to, int layer, Node& parent);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    void PropertyUpdated(WName name) override;
    void ObjectAddedToScene() override { SetBasePropertiesToCurrentState(); }
    void ObjectAddedToScene(const std::string&, const std::string&) override { SetBasePropertiesToCurrentState(); }
    void EventManagerTick() override;
    void PrepareForOutOfPool(WBehavior&) override { objectLifetime = 0; }

    /// Raised after "Scale" is applied to the node.
    Event<> onRescale;

private:
    /// The pointer, as events report it and as the rules of this frame see it.
    struct TouchFlags {
        bool clicked = false, pressed = false, clickReleased = false;
        bool updateClicked = false, updateClickRelease = false;
    };

    static void DescribeProperties(BehaviorTable& table);
    static void DescribeMoves(BehaviorTable& table);
    static void DescribeActions(BehaviorTable& table);
    static void DescribeConditions(BehaviorTable& table);

    void BehaviorSetup() override;
    void RuntimeToggledLogic() override;
    void LateUpdate() override { CopyPlacement(); }
    void OnDisable() override;

    bool IsPlacedByGroup() const;
    void CopyPlacement();
    void ApplyPosition(Vec3 position);
    void ApplyRotation();
    void ApplyScale();
    void ApplyName();
    void ApplyLayer();
    void ApplyClass();

    void SetPosition(Vec3 position);
    /// Along the scene's axes, and along the object's own.
    void Move(Vec2 metres) { SetPosition(GetNode().LocalPosition() + Vec3(metres, 0)); }
    void Translate(Vec2 metres);
    void Rotate(float degrees);
    void Grow(float percent);
    void FaceObject(WObject& target);
    void SetPositionToObject(WSceneObject& target);
    void CloneObject(WSceneObject& model);
    void RemoveClone();
    bool IsSeen(bool seen);

    float objectLifetime = 0;
    TouchFlags touch;
    /// An angle and the world rotation that it stands for.
    mutable float knownAngle = 0;
    mutable Quat knownRotation = kNoRotation;
    /// Collected at the first visibility test.
    std::optional<std::vector<Ref<Drawable>>> renderers;
};

}  // namespace zelto
