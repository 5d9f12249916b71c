/*
 * Keeps an object's properties and its node in step, in both directions. A changed property
 * arrives in `PropertyUpdated`, which applies it to the node. A move from elsewhere arrives in
 * `OnMoved`, which queues this behaviour with the environment until `CatchUpWithNode` copies the
 * placement back. The same copy corrects a property whose value the node did not take as it was.
 */
#include "engine/core/WBaseBehavior.h"

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WConstants.h"
#include "engine/core/WSavedStateManager.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/WUtils.h"
#include "platform/core/Strings.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/LineRenderer.h"

namespace zelto {
namespace {

constexpr float kLargestScale = 999;

}  // namespace

void WBaseBehavior::BehaviorSetup() {
    WColliderBehavior::BehaviorSetup();
    InitProperty("Name", GetNode().Name());
    objectLifetime = Environment().Clock().StartStopwatch();
    // Only the object's first behaviour listens for moves, so a further one of this class does not
    // take its place.
    if (Object() && Object()->FirstBehavior() == this) GetNode().SetMoveListener(*this);
}

std::string WBaseBehavior::Name() const {
    return Strings::Trim(PropertyValue("Name").ToText());
}

float WBaseBehavior::Angle() const {
    // Works the angle out anew only when the world rotation has changed. `ApplyRotation` fills the
    // same cache with the degrees it has set, so 30 reads back as 30 and not as a rounded result
    // from the quaternion.
    if (const Quat rotation = GetNode().Rotation(); rotation != knownRotation) {
        knownRotation = rotation;
        knownAngle = GetNode().Angle();
    }
    return knownAngle;
}

bool WBaseBehavior::IsPlacedByGroup() const {
    // True without an object as well, so callers that go on after a false answer may use
    // `Object()` without a test.
    return !Object() || Object()->IsGrouped();
}

void WBaseBehavior::PropertyUpdated(WName name) {
    WColliderBehavior::PropertyUpdated(name);
    // Stands before the group check, because a member of a group has to be listed under its new
    // name too.
    if (name == "Name" && Object()) Environment().Listed().Refile(*Object());
    // The node may not take the value as it is.
    if (name == "Position" || name == "Rotation" || name == "Scale") OnMoved();
    if (IsPlacedByGroup()) return;

    if (name == "Position") {
        if (const auto* position = PropertyValue(name).If<Vec3>()) ApplyPosition(*position);
    } else if (name == "Rotation") {
        ApplyRotation();
    } else if (name == "Scale") {
        ApplyScale();
    } else if (name == "Hidden") {
        ColliderSetHidden(GetBool(name));
        // Drawing is switched off only during a run; `RuntimeToggledLogic` turns it on again when
        // the run ends.
        if (behaviorRunning) SetRender(!GetBool(name));
    } else if (name == "Name") {
        ApplyName();
    } else if (name == "Layer") {
        ApplyLayer();
    } else if (name == "Group") {
        ApplyClass();
    }
}

void WBaseBehavior::SetPosition(Vec3 position) {
    if (!StoreProperty("Position", position)) return;
    if (!IsPlacedByGroup()) ApplyPosition(position);
    // The node can differ from the stored value: a position that is not finite is refused, z may
    // come from the depth index, and a grouped object is not placed at all. The real position is
    // then copied back at the end of the frame.
    if (GetNode().LocalPosition() != position) OnMoved();
}

void WBaseBehavior::ApplyPosition(Vec3 position) {
    if (!WUtils::IsFinite(position)) return;
    if (const WBehavior* sprite = Object()->SpriteBehavior()) {
        const auto depth = sprite->PropertyValue("Depth Index").ToInt();
        // On an object with a sprite the depth index decides z, whatever z was asked for; without
        // an index the node keeps the z it has.
        position.z = depth ? static_cast<float>(*depth) * WConstants::kZPerDepthIndex : GetNode().LocalPosition().z;
    }
    // What the node does not take as it is has to be copied back; the callers see to that.
    GetNode().SetLocalPosition(position, *this);
}

void WBaseBehavior::ApplyRotation() {
    const auto degrees = PropertyValue("Rotation").ToFloat();
    if (!degrees || !std::isfinite(*degrees)) return;
    // Compares wrapped angles: with the node at 90, a stored 450 does not turn it, and the copy
    // that `PropertyUpdated` has asked for stores 90.
    if (WrapDegrees(*degrees) == Angle()) return;
    GetNode().SetAngle(*degrees);
    knownAngle = WrapDegrees(*degrees);
    knownRotation = GetNode().Rotation();
}

void WBaseBehavior::ApplyScale() {
    const auto* scale = PropertyValue("Scale").If<Vec3>();
    if (!scale || !WUtils::IsFinite(*scale)) return;
    // Only the upper end is limited, so a negative scale still mirrors: (1200, -2, 5) becomes
    // (999, -2, 1).
    GetNode().SetLocalScale({std::min(scale->x, kLargestScale), std::min(scale->y, kLargestScale), 1});
    onRescale.Raise();
}

// Renames the node unless another object has the name. `PropertyUpdated` has already refiled this
// object under the new name, so a count of 1 is the object itself, and 2 means that the name is
// taken.
void WBaseBehavior::ApplyName() {
    if (behaviorRunning || Environment().IsRunning()) return;
    const std::string name = Strings::Trim(WUtils::WithoutCaret(PropertyValue("Name").ToText()));
    if (GetNode().Name() == name) return;
    if (Environment().Listed().CountNamed(name) < 2) return GetNode().SetName(name);
    // Stored without being applied: the node's name is the one thing that need not be checked again.
    InitProperty("Name", Strings::Trim(GetNode().Name()));
    // The list still has the object under the refused name.
    Environment().Listed().Refile(*Object());
}

void WBaseBehavior::ApplyClass() {
    WSceneObject* object = Object()->AsSceneObject();
    if (!object) return;
    ObjectClassTable& classes = Environment().ObjectClasses();
    const WValue& className = PropertyValue("Group");
    classes.Assign(*object, className.IfText());
}

void WBaseBehavior::ApplyLayer() {
    using namespace WConstants;
    WBaseEnviromentManager& environment = Environment();
    const int current = GetNode().Layer();
    // An object on another layer, such as the extra scene layers, is not moved by this property.
    if (current != SceneDefaultLayer && current != SceneBGLayer && current != SceneUILayer) return;
    const Camera& from = current == SceneUILayer ? environment.UICamera() : environment.SceneCamera();

    const std::string& layer = GetText("Layer");
    if (layer == "Scene" || layer == "Background") {
        const int number = layer == "Scene" ? SceneDefaultLayer : SceneBGLayer;
        MoveObjectBasedOnLayerChange(from, environment.SceneCamera(), number, environment.RootObject());
    } else if (layer == "User Interface") {
        // In the maker, outside a run, an interface object is below the UI root but on the scene's
        // default layer.
        const int number = behaviorRunning || !environment.IsMaker() ? SceneUILayer : SceneDefaultLayer;
        MoveObjectBasedOnLayerChange(from, environment.UICamera(), number, environment.UIObjects());
    } else {
        return;
    }
    // The move may have changed z, so the depth index is applied again although its value is the
    // same.
    for (WBehavior* behavior : ThisObject().Behaviors()) behavior->PropertyUpdated("Depth Index");
    SetBasePropertiesToCurrentState();
}

void WBaseBehavior::MoveObjectBasedOnLayerChange(const Camera& from, const Camera& to, int layer, Node& parent) {
    Node& node = GetNode();
    node.SetLayer(layer);
    node.SetParent(&parent, Keep::WorldPlacement);

    if (!WSavedStateManager::IsLoadingProject()) {
        // Puts the node at z = 0 in the world; `ApplyLayer` has the depth index applied
        // afterwards.
        Vec3 place = parent.InverseTransformPoint(Vec3(Vec2(WUtils::BetweenCameras(from, to, node.Position())), 0));
        // Spares x and y the rounding of a trip through the world when they cannot have changed.
        if (&from == &to) place = Vec3(Vec2(node.LocalPosition()), place.z);
        if (WUtils::IsFinite(place)) node.SetLocalPosition(place);
    }
    // With a `WJoinBehavior` on the object, the nodes below keep their own layers.
    if (!ThisObject().GetBehaviorByClassName("WJoinBehavior")) WUtils::SetLayerOfTree(node, layer);
}

void WBaseBehavior::OnMoved() {
    // The first move raises the flag, and later ones in the same frame do not queue the behaviour
    // again. `CatchUpWithNode` lowers it.
    if (!std::exchange(ignoresMoves, true) && IsAlive()) Environment().CopyPlacementLater(*this);
}

void WBaseBehavior::OnParentChanged() {
    const Node* parent = GetNode().Parent();
    // Not taken back when the child leaves; it only spares `CatchUpWithNode` a look through
    // children that cannot be objects.
    if (auto* above = parent ? parent->GetComponent<WBaseBehavior>() : nullptr) above->hasObjectsBelow = true;
}

void WBaseBehavior::CatchUpWithNode() {
    // Lowered before the copying, so that a later move can queue this behaviour again.
    ignoresMoves = false;
    CopyPlacement();
    for (int index = 0; hasObjectsBelow && index < GetNode().ChildCount(); ++index) {
        // Their "Rotation" is in the world, so it changes with this node's.
        if (auto* below = GetNode().Child(index).GetComponent<WBaseBehavior>())
            below->SetBasePropertiesToCurrentState();
    }
}

void WBaseBehavior::CopyPlacement() {
    const Node& node = GetNode();
    SetPosition(node.LocalPosition());
    // A scale that came from elsewhere goes through `ApplyScale` too, unless the object is
    // grouped, so the upper limit holds and `onRescale` is raised.
    if (StoreProperty("Scale", node.LocalScale())) PropertyUpdated("Scale");
    StoreProperty("Rotation", Angle());
}

void WBaseBehavior::SetBasePropertiesToCurrentState() {
    for (WBaseBehavior* base : GetNode().GetComponentsInChildren<WBaseBehavior>(Search::IncludeInactive)) {
        base->CopyPlacement();
    }
}

void WBaseBehavior::SetRender(bool enabled) {
    for (Drawable* drawable : GetNode().GetComponentsInChildren<Drawable>(Search::IncludeInactive)) {
        if (!dynamic_cast<LineRenderer*>(drawable)) drawable->SetEnabled(enabled);
    }
}

void WBaseBehavior::RuntimeToggledLogic() {
    WColliderBehavior::RuntimeToggledLogic();
    if (!behaviorRunning) SetRender(true);
    objectLifetime = Environment().Clock().StartStopwatch();
}

void WBaseBehavior::PrepareForOutOfPool(WBehavior&) {
    // An object that is used again counts its lifetime from zero, like a new one.
    objectLifetime = Environment().Clock().StartStopwatch();
}

void WBaseBehavior::OnPointerDown(const PointerEvent&) {
    if (!behaviorRunning) return;
    touch.pressed = true;
    // Filed for the next pass, since the current one may be half done: with 7 passes begun, the
    // press belongs to pass 8.
    touch.downInPass = Environment().Clock().PassesBegun() + 1;
}

void WBaseBehavior::OnPointerUp(const PointerEvent&) {
    // Taken outside a run as well, so that `pressed` does not outlast a run that stops under the
    // finger.
    touch.pressed = false;
    touch.upInPass = Environment().Clock().PassesBegun() + 1;
}

void WBaseBehavior::OnDisable() {
    CleanTouchedObjects();
    // Drops a press that has had no release yet, together with both pass numbers.
    touch = {};
}

}  // namespace zelto
