#include "platform/graphics/TrailRenderer.h"

#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

/// A new mark is left after the node has moved this far, in scene units.
constexpr float kMarkSpacing = 0.1f;
constexpr std::size_t kMaxMarks = 2048;

}  // namespace

void TrailRenderer::Clear() {
    marks.clear();
    Redraw();
}

void TrailRenderer::LateUpdate() {
    if (marks.size() > 1 && Time::Delta() > 0) Redraw();
    const Vec2 here = GetNode().Position();
    const double now = Time::Now();
    if (marks.empty() || glm::distance(marks.front().position, here) >= kMarkSpacing) marks.push_front({here, now});
    // One mark that is past its time stays, for the tail to slide away from.
    while (marks.size() > kMaxMarks || (marks.size() > 1 && !(now - marks[marks.size() - 2].time < lifetime))) {
        marks.pop_back();
    }
    if (marks.size() == 1) marks.front().time = now;
}

void TrailRenderer::Draw(DrawList& list) {
    if (marks.size() < 2) return;
    std::vector<Vec2> points;
    for (const Mark& mark : marks) points.push_back(mark.position);
    points.front() = GetNode().Position();
    const Mark &last = marks.back(), &beforeLast = marks[marks.size() - 2];
    const double gone = (Time::Now() - lifetime - last.time) / (beforeLast.time - last.time);
    points.back() = Lerp(last.position, beforeLast.position, static_cast<float>(gone));
    DrawThrough(list, points, false);
}

void TrailRenderer::OnDisable() {
    marks.clear();
    Ribbon::OnDisable();
}

}  // namespace zelto
