/*
 * Holds small helpers for the motion behaviours: shared registrations, the speed slider's curve, a
 * lookup by name and the switching of collisions.
 */
#include "engine/motion/MotionUtils.h"

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "platform/physics/Physics.h"

namespace zelto::MotionUtils {

void DescribeActive(BehaviorTable& table) {
    table.AddActiveSwitch();
    table.AddCondition("IsActive", Equals<bool>("Active"), Gui::Bool, "lbl_dsp_active");
}

WOptions SpeedOptions(float lowerBound) {
    return WOptions::Range(lowerBound, 7.072f, 0.01f, "m/s").With("mathFunc", "SpeedMathFunc");
}

float SpeedMathFunc(float value, bool inverse) {
    // Squaring gives finer steps at low speeds: 0.5 maps to 0.25, and 7.072 to about 50. The
    // square root undoes this only for values from zero up.
    return inverse ? std::sqrt(value) : value * value;
}

WObject* NamedObject(const WBehavior& behavior, WName property) {
    const WValue& name = behavior.PropertyValue(property);
    auto* environment = WBaseEnviromentManager::GetInstance();
    return environment && !name.IsNone() ? environment->GetObject(name.ToText()) : nullptr;
}

void SetCollisions(const Node& first, const Node& second, bool collide) {
    const auto* firstBase = first.GetComponent<WBaseBehavior>();
    const auto* secondBase = second.GetComponent<WBaseBehavior>();
    // Two nodes that lead to the same base are left alone, so an object's own colliders are not
    // paired with each other.
    if (!firstBase || !secondBase || firstBase == secondBase) return;
    const auto others = secondBase->Colliders();
    for (Collider* collider : firstBase->Colliders()) {
        // The last argument says whether to ignore the pair, hence the negation.
        for (Collider* other : others) Physics::IgnoreCollision(*collider, *other, !collide);
    }
}

void AllowDuplication(const WBehavior& behavior) {
    if (auto* object = behavior.GetComponent<WSceneObject>()) object->SetAllowNewDuplication(true);
}

}  // namespace zelto::MotionUtils
