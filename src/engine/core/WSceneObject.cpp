/*
 * Gives a scene object its behaviour and its body and forwards to them. Name, class and flag are
 * stored as properties of the behaviour, while forces, positions and velocities go to the body,
 * scaled by `kUnitsPerMetre`. `OnCreate` obtains both, and most methods then use them unchecked.
 * News for the object class goes through `objectClass`, which may be null.
 */
#include "engine/core/WSceneObject.h"

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WConstants.h"
#include "engine/core/WSavedStateManager.h"
#include "platform/physics/Body.h"

namespace zelto {

using WConstants::kUnitsPerMetre;

void WSceneObject::OnCreate() {
    WObject::OnCreate();
    // Has to come before `ConfigureRigidbody`, which dereferences `body`.
    body = GetNode().GetOrAddComponent<Body>();
    ConfigureRigidbody();
    baseBehavior = GetNode().GetOrAddComponent<WBaseBehavior>();
}

// Runs at creation and again on each `SetRuntimeDerivied`, whichever value that passes, so any
// motion the body had by then is cleared.
void WSceneObject::ConfigureRigidbody() {
    body->SetKinematic(true);
    body->SetVelocity(Vec2(0));
    body->SetAngularVelocity(0);
    body->SetGravityScale(0);
    body->SetFreezeRotation(false);
}

std::string WSceneObject::Name() const {
    return baseBehavior ? baseBehavior->Name() : WObject::Name();
}

void WSceneObject::SetName(const std::string& name) {
    baseBehavior->SetProperty("Name", name);
}

std::string WSceneObject::Class() const {
    return baseBehavior ? baseBehavior->GetText("Group") : std::string();
}

void WSceneObject::SetClass(const std::string& className) {
    baseBehavior->SetProperty("Group", className);
}

void WSceneObject::TellClass() const {
    if (objectClass) objectClass->MemberChanged(*this);
}

void WSceneObject::BehaviorNameLost(WName name) {
    if (objectClass) objectClass->MemberLostBehavior(name);
}

// Empty while a project loads. The list is a copy of the pointers without this object, so it stays
// as it is when the class gains or loses members.
std::vector<WObject*> WSceneObject::ClassMates() const {
    if (!objectClass || WSavedStateManager::IsLoadingProject()) return {};
    std::vector<WObject*> mates(objectClass->Members().begin(), objectClass->Members().end());
    std::erase(mates, this);
    return mates;
}

bool WSceneObject::AllowNewDuplication() const {
    return baseBehavior->GetBool("AllowNewDuplication");
}

// Does nothing until the behaviour exists, whereas the getter requires it.
void WSceneObject::SetAllowNewDuplication(bool allow) {
    if (baseBehavior) baseBehavior->SetProperty("AllowNewDuplication", allow);
}

void WSceneObject::AddForce(Vec2 force) {
    body->AddForce(force * kUnitsPerMetre);
}

void WSceneObject::AddRelativeForce(Vec2 force) {
    body->AddRelativeForce(force * kUnitsPerMetre);
}

void WSceneObject::AddTorque(float torque) {
    body->AddTorque(torque * kUnitsPerMetre);
}

void WSceneObject::MovePosition(Vec2 position) {
    body->MovePosition(position * kUnitsPerMetre);
}

Vec2 WSceneObject::Velocity() const {
    return body->Velocity() / kUnitsPerMetre;
}

void WSceneObject::SetVelocity(Vec2 velocity) {
    body->SetVelocity(velocity * kUnitsPerMetre);
}

}  // namespace zelto
