#pragma once

#include <vector>

#include "platform/graphics/Ribbon.h"

namespace zelto {

/// A line through points, which are in the world unless `SetUseWorldSpace(false)` puts them in the node's space.
class LineRenderer final : public Ribbon {
public:
    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(const std::vector<Vec3>& value) { Change(points, value); }
    bool Loop() const { return loop; }
    void SetLoop(bool closed) { Change(loop, closed); }
    void SetUseWorldSpace(bool value) { Change(useWorldSpace, value); }

    void Draw(DrawList& list) override;

private:
    std::vector<Vec3> points;
    bool loop = false;
    bool useWorldSpace = true;
};

}  // namespace zelto
