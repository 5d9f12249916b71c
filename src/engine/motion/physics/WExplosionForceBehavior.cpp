/*
 * Pushes the bodies around an object away from it, more weakly the further they are from its
 * centre. Explode finds the colliders in a circle and hands their bodies to the first
 * AddExplosionForce; the second overload adds an upward push to the same force.
 */
#include "engine/motion/physics/WExplosionForceBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/WConstants.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace zelto {

void AddExplosionForce(Body& body, float force, Vec3 point, float radius) {
    const Vec3 offset = body.GetNode().Position() - point;
    const float distance = glm::length(offset);
    // The push falls off in a straight line: a force of 500 with a radius of 5 gives 300 at a
    // distance of 2. A body exactly at the point has no direction to go in and is skipped, which
    // also avoids dividing by zero.
    if (distance > 0 && radius > 0) body.AddForce(Vec2(offset) / distance * force * (1 - distance / radius));
}

void AddExplosionForce(Body& body, float force, Vec3 point, float radius, float upliftModifier) {
    AddExplosionForce(body, force, point, radius);
    // The upward part does not depend on the distance: with a force of 500, a radius of 5 and a
    // modifier of 1 it is 400 everywhere.
    if (radius > 0) body.AddForce({0, force * (1 - upliftModifier / radius)});
}

void WExplosionForceBehavior::Describe(BehaviorTable& table) {
    const auto powers = WOptions::Range(1, 1000, 1, "N");
    const auto radii = WOptions::Range(0.5f, 50, 0.5f, "m");

    table.Identity("Explosion Force", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Explosion Force", "Behaviors/b_physics.png");
    table.AddProperty("Power", Gui::Slider, "lbl_dsp_power", 500.0f, powers);
    table.AddAction("SetPower", Sets<float>("Power"), Gui::Slider, "lbl_dsp_set_power", 500.0f, powers);
    table.AddCondition("IsPowerGreaterThan", IsAbove("Power"), Gui::Slider, "lbl_dsp_is_power_gr", {}, powers);
    table.AddCondition("IsPowerLessThan", IsBelow("Power"), Gui::Slider, "lbl_dsp_is_power_ls", {}, powers);
    table.AddProperty("Radius", Gui::Slider, "lbl_dsp_rad", 5.0f, radii);
    table.AddAction("SetRadius", Sets<float>("Radius"), Gui::Slider, "lbl_dsp_set_rad", 5.0f, radii);
    table.AddCondition("IsRadiusGreaterThan", IsAbove("Radius"), Gui::Slider, "lbl_dsp_is_rad_gr", {}, radii);
    table.AddCondition("IsRadiusLessThan", IsBelow("Radius"), Gui::Slider, "lbl_dsp_is_rad_ls", {}, radii);
    table.AddAction("Explode", &WExplosionForceBehavior::Explode, Gui::None, "lbl_dsp_explode");
}

void WExplosionForceBehavior::Explode() {
    // Power and radius are both scaled to scene units, the units of the node positions that the
    // falloff is measured in.
    const float force = GetFloat("Power") * WConstants::kUnitsPerMetre;
    const float radius = GetFloat("Radius") * WConstants::kUnitsPerMetre;
    const Vec2 center(GetNode().Position());
    // A body with several colliders in range is pushed once for each.
    for (const auto& collider : Physics::OverlapCircle(center, radius)) {
        // Colliders without a body are passed over. The object's own body gets no push, as its
        // offset from the centre is zero in x and y.
        if (auto* body = collider->GetComponent<Body>()) AddExplosionForce(*body, force, Vec3(center, 0), radius);
    }
}

}  // namespace zelto
