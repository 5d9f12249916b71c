#pragma once

#include "platform/physics/Collider.h"

namespace zelto {

/// Stays a circle on an unevenly scaled node, where it takes the greater scale.
class CircleCollider final : public Collider {
public:
    float Radius() const { return radius; }
    /// The sign makes no difference to the shape.
    void SetRadius(float value) { Reshape(radius, value); }

private:
    void AddShape(ShapeSet& shapes) const override;

    float radius = 0.5f;
};

}  // namespace zelto
