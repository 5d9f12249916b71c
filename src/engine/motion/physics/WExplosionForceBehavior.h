#pragma once

#include "engine/core/WBehavior.h"

namespace zelto {

/// Pushes a body away from `point` for one physics step: with `force` at the point itself, falling to nothing at
/// `radius`. A body centred beyond that is pulled in. All in scene units; a radius that is not positive does nothing.
void AddExplosionForce(Body& body, float force, Vec3 point, float radius);
/// The same, and a lift that weakens as `upliftModifier` nears the radius.
void AddExplosionForce(Body& body, float force, Vec3 point, float radius, float upliftModifier);

/// "Explosion Force": its action "Explode" throws the dynamic bodies around its object outwards.
class WExplosionForceBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

private:
    void Explode();
};

}  // namespace zelto
