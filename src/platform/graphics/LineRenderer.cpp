/*
 * Takes the points to world space unless they are there already, drops their z and leaves the
 * drawing to `DrawThrough`.
 */
#include "platform/graphics/LineRenderer.h"

#include "platform/scene/Node.h"

namespace zelto {

void LineRenderer::Draw(DrawList& list) {
    std::vector<Vec2> inWorld;
    for (const Vec3& point : points) inWorld.emplace_back(useWorldSpace ? point : GetNode().TransformPoint(point));
    DrawThrough(list, inWorld, loop);
}

}  // namespace zelto
