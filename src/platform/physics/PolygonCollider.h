#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Outline.h"

namespace zelto {

/// The area inside closed paths, which may be concave and wind either way. A path inside another is a hole.
class PolygonCollider final : public Collider {
public:
    const Outline& Paths() const { return paths; }
    void SetPaths(Outline value);

private:
    void AddShape(ShapeSet& shapes) const override;

    Outline paths;
    std::vector<OutlinePath> convexPieces;
};

}  // namespace zelto
