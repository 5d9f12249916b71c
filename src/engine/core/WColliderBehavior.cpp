/*
 * Gives an object its physical shape and keeps track of what it touches. A changed property comes
 * in through `PropertyUpdated`, which reshapes, restyles or redraws the collider. Contacts arrive
 * as events of the node's `Body` and fill two lists, one for contacts just begun and one for those
 * that last, which the conditions read. Whether the colliders are on is decided from the run, the
 * active flag, hiding and group membership together. `BehaviorSetup` has to come first, as it
 * makes the collider and subscribes to the body.
 */
#include "engine/core/WColliderBehavior.h"

#include "content/library/MaterialManager.h"
#include "engine/core/BehaviorTable.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "platform/core/Format.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"

namespace zelto {

using ZeltoBuilder::MaterialManager;

void WColliderBehavior::Describe(BehaviorTable& table) {
    using Self = WColliderBehavior;
    // The choices are the names the manager knows at the moment this runs.
    const auto materials = WOptions::List(MaterialManager::I().MaterialNames());
    const auto others = WOptions::Flags({"useSceneObjects", "removeSelf", "allowObjectGroups"});

    table.Category("Physical");
    table.AddProperty("Solid", Gui::Bool, "lbl_dsp_solid", true);
    table.AddAction("SetSolid", Sets<bool>("Solid"), Gui::Bool, "lbl_dsp_set_solid", true);
    table.AddCondition("IsSolid", &Self::IsSolid, Gui::Bool, "lbl_dsp_solid");
    table.AddProperty("Material", Gui::List, "lbl_dsp_mat", "None", materials);
    table.AddAction("SetMaterial", Sets<std::string>("Material"), Gui::List, "lbl_dsp_set_mat", "None", materials);
    table.AddCondition("IsMaterial", Equals<std::string>("Material"), Gui::List, "lbl_dsp_mat", "None", materials);

    table.Category("Sensing");
    table.AddCondition("CollidedWithObject", &Self::CollidedWithObject, Gui::List, "lbl_dsp_is_col", {}, others);
    table.AddCondition("IsTouchingObject", &Self::IsTouchingObject, Gui::List, "lbl_dsp_is_touch", {}, others);

    table.Category("Appearance");
    table.AddProperty("Collider Active", Gui::Bool, "lbl_col_active", true);
    table.AddProperty("Collider", Gui::List, "lbl_dsp_col", "Box", WOptions::List({"Box", "Circle", "Polygon"}));
    table.AddProperty("Show Collider", Gui::Bool, "lbl_shw_col", false);
    table.AddProperty("Center of Collider", Gui::Vector3, "lbl_center_col", Vec3(0));
    table.AddProperty("Collider Size", Gui::Vector3, "Collider Size", Vec3(-1), WOptions::Flags({"rect_size"}));
    table.AddProperty("Collider Radius", Gui::Text, "lbl_col_radius", "-1");
    table.AddProperty("Edit Collider", Gui::Bool, "lbl_edit_col", false);
}

void WColliderBehavior::BehaviorSetup() {
    objectCollider = GetNode().AddComponent<BoxCollider>();
    // Stays off until a run starts and `RuntimeToggledLogic` switches it on.
    objectCollider->SetEnabled(false);
    Body& body = GetNode().GetOrAddComponent<Body>();
    body.contactBegan.Subscribe(this, &WColliderBehavior::OnContactBegan);
    body.contactStayed.Subscribe(this, &WColliderBehavior::OnContactStayed);
    body.contactEnded.Subscribe(this, &WColliderBehavior::OnContactEnded);
}

void WColliderBehavior::PropertyUpdated(WName name) {
    // A member of an object group applies none of these changes to its own collider.
    if (const auto* object = Object(); object && object->IsGrouped()) return;
    // A new shape means a new collider, so this goes before the steps below that size and draw it.
    if (name == "Collider") UpdateCollider();
    if (name == "Collider" || name == "Collider Size" || name == "Center of Collider" || name == "Collider Radius") {
        ModifyCollider();
        ShowCollider();
    }
    if (name == "Solid") UpdateColliderSolid();
    if (name == "Material") UpdateColliderMaterial();
    if (name == "Collider Active") isColliderActive = GetBool(name);
    if (name == "Show Collider") ShowCollider();
    // Repeats the fit with the last reported size: switching the edit off snaps the shape back to
    // the object, switching it on changes nothing.
    if (name == "Edit Collider") ObjectSizeChanged(assetSize);
}

void WColliderBehavior::ObjectSizeChanged(Vec3 size) {
    // Kept even while the collider is edited by hand, for the fit that follows when editing ends.
    assetSize = size;
    if (GetBool("Edit Collider")) return;
    SetProperty("Collider Size", Vec3(size.x, size.y, 1));
    // The circle goes by the width alone: a size of 4 by 2 gives a box of 4 by 2 by 1 and a radius
    // of 2.
    SetProperty("Collider Radius", ToText(size.x * 0.5f));
    SetProperty("Center of Collider", Vec3(0));
}

std::vector<Collider*> WColliderBehavior::Colliders() const {
    std::vector<Collider*> colliders;
    if (objectCollider) colliders.push_back(objectCollider.Get());
    for (const auto& copy : groupColliders) {
        if (copy) colliders.push_back(copy.Get());
    }
    return colliders;
}

std::optional<Rect> WColliderBehavior::ColliderBounds() const {
    std::optional<Rect> all;
    for (Collider* collider : Colliders()) {
        const Rect own = collider->Bounds();
        // Boxes from (0, 0) to (2, 1) and from (1, -1) to (3, 0) join into one from (0, -1) to (3,
        // 1).
        all = all ? Rect::FromCorners(glm::min(all->Min(), own.Min()), glm::max(all->Max(), own.Max())) : own;
    }
    return all;
}

void WColliderBehavior::UpdateColliderSolid() {
    for (Collider* collider : Colliders()) collider->SetTrigger(!GetBool("Solid"));
}

void WColliderBehavior::UpdateColliderMaterial() {
    const auto material = MaterialManager::I().GetMaterialByName(GetText("Material"));
    // A name without a material gives the default one, so an earlier choice does not linger.
    for (Collider* collider : Colliders()) collider->SetMaterial(material.value_or(PhysicsMaterial{}));
}

bool WColliderBehavior::IsSolid(bool solid) const {
    // One trigger among the colliders makes the object not solid; without any collider it counts
    // as solid.
    return std::ranges::none_of(Colliders(), &Collider::IsTrigger) == solid;
}

bool WColliderBehavior::IsChildOfGroup() const {
    return Object() && Object()->GetBehaviorByClassName("WGroupBehavior");
}

bool WColliderBehavior::ShouldCollide() const {
    return behaviorRunning && isColliderActive && !isHidden && (isGroupCollider || !IsChildOfGroup());
}

void WColliderBehavior::EnableColliders(bool enabled) {
    for (Collider* collider : Colliders()) collider->SetEnabled(enabled);
}

void WColliderBehavior::SetColliderEnabled(bool enabled) {
    // Within a group a request to switch on becomes off, and the property below records it as off
    // too.
    enabled = enabled && !IsChildOfGroup();
    if (behaviorRunning && !isHidden) EnableColliders(enabled);
    SetProperty("Collider Active", enabled);
}

void WColliderBehavior::ColliderSetHidden(bool hidden) {
    // Stored before the check, so that hiding outside a run still counts when the next one starts.
    isHidden = hidden;
    if (!behaviorRunning) return;
    EnableColliders(ShouldCollide());
    if (outline) outline->SetEnabled(ShouldCollide());
}

void WColliderBehavior::RuntimeToggledLogic() {
    // Relies on `behaviorRunning` already holding the new state.
    EnableColliders(ShouldCollide());
    if (behaviorRunning) return;
    collidedWithObject.Clear();
    touchingObject.Clear();
}

bool WColliderBehavior::CollidedWithObject(WObject& other) const {
    // The list is not emptied when a pass ends, so its age is checked: begun after 7 passes, it
    // counts while 7 have ended and no longer at 8.
    return collidedWithObject.Contains(other.GetNode()) && collidedAfterPass == Environment().Clock().PassesEnded();
}

bool WColliderBehavior::IsTouchingObject(WObject& other) const {
    return touchingObject.Contains(other.GetNode());
}

void WColliderBehavior::OnContactBegan(const Contact& contact) {
    const std::uint64_t passesEnded = Environment().Clock().PassesEnded();
    // The first contact after a pass starts a fresh list; further ones before the next pass ends
    // join it.
    if (std::exchange(collidedAfterPass, passesEnded) != passesEnded) collidedWithObject.Clear();
    if (contact.otherNode) collidedWithObject.Add(*contact.otherNode);
    // A new contact counts as touching at once, without waiting for the first stay event.
    OnContactStayed(contact);
}

void WColliderBehavior::OnContactStayed(const Contact& contact) {
    if (contact.otherNode) touchingObject.Add(*contact.otherNode);
}

void WColliderBehavior::OnContactEnded(const Contact& contact) {
    if (contact.otherNode) touchingObject.Remove(*contact.otherNode);
}

void WColliderBehavior::CleanTouchedObjects() {
    collidedWithObject.Clear();
    touchingObject.ForEach([this](const Node& node) {
        auto* other = node.GetComponent<WColliderBehavior>();
        // Skips itself, since removing from its own list would change it during the walk.
        if (other && other != this) other->touchingObject.Remove(GetNode());
    });
    touchingObject.Clear();
}

}  // namespace zelto
