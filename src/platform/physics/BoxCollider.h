#pragma once

#include "platform/physics/Collider.h"

namespace zelto {

class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return size; }
    /// The signs make no difference to the shape.
    void SetSize(Vec2 value) { Reshape(size, value); }

private:
    void AddShape(ShapeSet& shapes) const override;

    Vec2 size{1};
};

}  // namespace zelto
