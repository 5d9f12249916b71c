/*
 * Makes a kinematic object a one-way platform by giving it an effector and marking the base
 * behaviour's colliders for that effector. The work waits a frame after the run starts; removal
 * undoes both parts, while reuse from the pool only marks the colliders again.
 */
#include "engine/motion/jumping/WJumpThroughBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/WBaseBehavior.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PlatformEffector.h"

namespace zelto {

void WJumpThroughBehavior::Describe(BehaviorTable& table) {
    table.Identity("Jump Through", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Jump Through", "Behaviors/b_jumpPlat.png");
}

void WJumpThroughBehavior::RuntimeToggledLogic() {
    if (behaviorRunning) BecomePlatform();
}

Task<> WJumpThroughBehavior::BecomePlatform() {
    co_await NextFrame();
    if (!rigidbody->IsKinematic()) co_return;
    SetUsedByEffector(true);
    // The offset cancels the object's own turn: at an angle of 30 it is -30, so the solid side
    // still faces up in the scene.
    GetNode().GetOrAddComponent<PlatformEffector>().rotationalOffset = -GetNode().Angle();
}

void WJumpThroughBehavior::OnBehaviorRemoved() {
    auto* effector = GetComponent<PlatformEffector>();
    if (!effector || !rigidbody || !rigidbody->IsKinematic()) return;
    SetUsedByEffector(false);
    effector->Destroy();
}

void WJumpThroughBehavior::ResetColliders() {
    if (rigidbody->IsKinematic()) SetUsedByEffector(true);
}

void WJumpThroughBehavior::SetUsedByEffector(bool used) {
    const auto* base = GetComponent<WBaseBehavior>();
    if (!base) return;
    for (Collider* collider : base->Colliders()) collider->SetUsedByEffector(used);
}

}  // namespace zelto
