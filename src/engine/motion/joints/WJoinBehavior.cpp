/*
 * Joins two objects through the scene tree, without a physics joint. A property change looks up
 * the target, releases a former child and adopts the new one, and joinObj holds the child from
 * then on. Update keeps renewing the parent link and the switched-off collisions. firstSeat stores
 * the child's placement from the first run, and each later start or stop puts it back there.
 */
#include "engine/motion/joints/WJoinBehavior.h"

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WConstants.h"
#include "engine/core/WUtils.h"
#include "engine/motion/MotionUtils.h"

namespace zelto {
namespace {

using WConstants::SceneUILayer;

/// Moves the node, at the depth `z`, to where the other one of the two cameras shows its place on screen.
void ChangeCamera(const WBaseEnviromentManager& environment, Node& node, float z) {
    const Camera* from = &environment.SceneCamera();
    const Camera* to = &environment.UICamera();
    // The node's layer tells which camera shows it now, so callers convert the position before
    // they change the layer.
    if (node.Layer() == SceneUILayer) std::swap(from, to);
    node.SetPosition(Vec3(Vec2(WUtils::BetweenCameras(*from, *to, node.Position())), z));
}

/// Places the object as its properties say, taking its position as one in the world.
void PlaceByProperties(WSceneObject& object) {
    const WBaseBehavior& base = object.Base();
    // Without a stored position the node keeps the placement it has, scale and angle included.
    if (base.PropertyValue("Position").IsNone()) return;
    const Vec3 position = base.GetVector3("Position");
    Node& node = object.GetNode();
    node.SetLocalScale(base.GetVector3("Scale"));
    // Only x and y are in metres; z is a depth and is not scaled.
    node.SetPosition(Vec3(Vec2(position) * WConstants::kUnitsPerMetre, position.z));
    node.SetAngle(base.GetFloat("Rotation"));
}

}  // namespace

void WJoinBehavior::Describe(BehaviorTable& table) {
    const auto others = WOptions::Flags({"useSceneObjects", "removeSelf", "removeParent"});

    table.Identity("Join", BehaviorAttribute::AdditionalFunctionality | BehaviorAttribute::MultipleAllowed);
    table.AddCategoryIcon("WJoinBehavior", "Behaviors/b_join.png");
    table.AddProperty("Join To", Gui::List, "lbl_dsp_join", {}, others);
    table.AddAction("JoinTo", MotionUtils::JoinTo, Gui::List, "lbl_dsp_join", {}, others);
    table.AddAction("UnJoin", &WJoinBehavior::UnJoin, Gui::None, "lbl_dsp_unjoin");
    table.AddProperty("ShowJoint", Gui::Bool, "lbl_dsp_show_joint", false);
}

void WJoinBehavior::BehaviorSetup() {
    Environment().OnToggleRunningState.Subscribe(this, &WJoinBehavior::OnToggleRunningState);
}

void WJoinBehavior::OnBehaviorRemoved() {
    UnJoin();
    MotionUtils::AllowDuplication(*this);
}

WSceneObject* WJoinBehavior::Target() const {
    WObject* named = MotionUtils::NamedObject(*this, "Join To");
    // The test covers this node itself and its ancestors, since taking one of them as a child
    // would close a loop in the tree.
    return named && !GetNode().IsWithin(named->GetNode()) ? named->AsSceneObject() : nullptr;
}

void WJoinBehavior::PropertyUpdated(WName name) {
    if (!HasProperty(name)) return;  // A change of layer reports "Depth Index" to every behaviour.
    WSceneObject* other = Target();
    if (joinObj) {
        // Collisions come back even if the child stays the same; the next Update switches them off
        // again through Hold.
        MotionUtils::SetCollisions(GetNode(), joinObj->GetNode(), true);
        if (joinObj != other) Release(*joinObj);
    }
    joinObj = other;
    // Also runs when the target is unchanged, so the child is placed by its properties again.
    if (other) Adopt(*other);
}

void WJoinBehavior::Adopt(WSceneObject& child) {
    Node& node = child.GetNode();
    ThisSceneObject().SetAllowNewDuplication(false);
    if (node.Layer() != GetNode().Layer()) ChangeCamera(Environment(), node, GetNode().Position().z);
    node.SetParent(&GetNode(), Keep::WorldPlacement);
    // Follows SetParent because the scale it sets is relative to the new parent.
    PlaceByProperties(child);
    if (Node* image = node.Find("Sprite/Rotation")) image->SetLocalScale(Vec3(1));
    Environment().RenameObjects(*this, BehaviorName(), child, behaviorRunning);
}

void WJoinBehavior::Release(WSceneObject& child) {
    const auto* environment = WBaseEnviromentManager::GetInstance();
    // Without an environment there is no root to hand the child to, so it stays where it is.
    if (!environment) return;
    Node& node = child.GetNode();
    if (node.Layer() == SceneUILayer) ChangeCamera(*environment, node, node.Position().z);
    node.SetParent(&environment->RootObject(), Keep::WorldPlacement);
    WUtils::SetLayerOfTree(node, WConstants::SceneDefaultLayer);
}

void WJoinBehavior::Update() {
    if (joinObj) Hold();
}

void WJoinBehavior::Hold() {
    Node& node = joinObj->GetNode();
    // Update comes here repeatedly, so the parent is set only if something has moved the node
    // away.
    if (node.Parent() != &GetNode()) node.SetParent(&GetNode(), Keep::WorldPlacement);
    MotionUtils::SetCollisions(GetNode(), node, false);
}

void WJoinBehavior::OnToggleRunningState(bool running) {
    if (!joinObj) return;
    // The placements below are local, so the child must be back under this node before they are
    // read or written.
    Hold();
    Node& node = joinObj->GetNode();
    // A seat counts only for the child it was taken from; after a change of child, the next start
    // of a run records a new one.
    if (firstSeat && firstSeat->child == joinObj) {
        node.SetLocalPosition(firstSeat->position);
        node.SetLocalScale(firstSeat->scale);
        node.SetLocalRotation(firstSeat->rotation);
    } else if (running) {
        firstSeat = Seat{joinObj, node.LocalPosition(), node.LocalScale(), node.LocalRotation()};
    }
}

}  // namespace zelto
