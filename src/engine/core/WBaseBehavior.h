#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/WColliderBehavior.h"
#include "engine/core/environment/RunClock.h"
#include "platform/core/Event.h"
#include "platform/widgets/PointerEvent.h"

namespace zelto {

class Camera;

/// The behaviour "Base" that every scene object has: its name, object class, placement, visibility and layer, the
/// touch conditions, and the general actions and conditions.
///
/// It applies its properties to the node, and at the end of each frame copies back what else has moved the node.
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
    /// The same at the end of a frame in which the node has moved.
    void CatchUpWithNode();
    /// Switches everything on and below the node that draws, except lines.
    void SetRender(bool enabled);
    /// Puts the node on `layer` under `parent`; outside a load it keeps its place on screen.
    void MoveObjectBasedOnLayerChange(const Camera& from, const Camera& to, int layer, Node& parent);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    void PropertyUpdated(WName name) override;
    void ObjectAddedToScene() override { SetBasePropertiesToCurrentState(); }
    void ObjectAddedToScene(const std::string&, const std::string&) override { SetBasePropertiesToCurrentState(); }

    void PrepareForOutOfPool(WBehavior&) override;

    /// Raised after "Scale" is applied to the node.
    Event<> onRescale;

private:
    /// The pointer on this object, and the passes of the rules that see its last press and its last release.
    struct TouchState {
        static constexpr std::uint64_t kNever = -1;

        bool pressed = false;
        std::uint64_t downInPass = kNever, upInPass = kNever;
    };

    static void DescribeProperties(BehaviorTable& table);
    static void DescribeMoves(BehaviorTable& table);
    static void DescribeActions(BehaviorTable& table);
    static void DescribeConditions(BehaviorTable& table);

    void BehaviorSetup() override;
    void RuntimeToggledLogic() override;
    void OnMoved() override;
    void OnParentChanged() override;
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

    /// Set while a copy of the placement is due, or is not needed because this behaviour is the mover.
    bool ignoresMoves = false;
    /// Whether another object has ever been put under this one.
    bool hasObjectsBelow = false;
    RunClock::Stopwatch objectLifetime;
    TouchState touch;
    /// An angle and the world rotation that it stands for.
    mutable float knownAngle = 0;
    mutable Quat knownRotation = kNoRotation;
    /// Collected at the first visibility test.
    std::optional<std::vector<Ref<Drawable>>> renderers;
};

}  // namespace zelto
