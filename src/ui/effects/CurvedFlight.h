#pragma once

#include "foundation/MathUtils.h"

namespace zelto {

/// The way of a reward to its place: it leaves its start vertically and bends towards the target.
class CurvedFlight {
public:
    CurvedFlight(Vec3 from, Vec3 to) : from(from), to(to), distance(glm::distance(from, to)) {}

    /// `length` is measured along the straight line.
    void Advance(float length) { travelled += length; }

    /// From 0 to 1; a flight of no length has arrived from the start.
    float Progress() const { return travelled < distance ? travelled / distance : 1; }
    bool HasArrived() const { return Progress() == 1; }
    Vec3 Position() const {
        return MathUtils::GetBezier2Point(from, {from.x, (from.y + to.y) / 2, to.z}, to, Progress());
    }

private:
    Vec3 from, to;
    float distance;
    float travelled = 0;
};

}  // namespace zelto
