/*
 * Spreads width and colour along a line by distance travelled rather than by point count, so
 * unevenly spaced points still give an even change.
 */
#include "platform/graphics/Ribbon.h"

#include "platform/graphics/DrawList.h"

namespace zelto {

void Ribbon::SetWidth(float width) {
    SetStartWidth(width);
    SetEndWidth(width);
}

void Ribbon::SetColor(Color color) {
    SetStartColor(color);
    SetEndColor(color);
}

void Ribbon::DrawThrough(DrawList& list, std::span<const Vec2> worldPoints, bool loop) const {
    std::vector<float> distances(worldPoints.size());
    for (std::size_t i = 1; i < worldPoints.size(); ++i) {
        distances[i] = distances[i - 1] + glm::distance(worldPoints[i - 1], worldPoints[i]);
    }
    std::vector<LinePoint> line;
    for (std::size_t i = 0; i < worldPoints.size(); ++i) {
        // For points at 0, 3 and 4 along the line, the middle one gets the share 0.75.
        const float share = distances[i] / distances.back();
        line.push_back({worldPoints[i], Lerp(startWidth, endWidth, share), Lerp(startColor, endColor, share)});
    }
    // The points are in the world already; the node's transform would move them twice and scale
    // the widths.
    list.SetTransform(Affine{});
    list.DrawLine(line, loop, texture, paint);
}

}  // namespace zelto
