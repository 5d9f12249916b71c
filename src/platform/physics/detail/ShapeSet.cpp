/*
 * Turns circles and convex outlines into Box2D shapes and answers geometric questions about them
 * without needing a Box2D world. `AddCircle` and `AddConvex` stretch and clamp their input and
 * leave out what ends up too small, so a call may add nothing. They also widen `reach`, on which
 * the quick rejection in `MayReach` rests. The shapes stay in the body's axes, and each query
 * places them by the pose it is given.
 */
#include "platform/physics/detail/ShapeSet.h"

#include <box2d/box2d.h>

#include "platform/physics/detail/Limits.h"

namespace zelto {
namespace {

b2Vec2 ToSolver(Vec2 vector) {
    return {vector.x, vector.y};
}

b2Transform ToSolver(const Pose& pose) {
    return {ToSolver(pose.position), b2Rot(pose.angle)};
}

/// Positive when `point` is to the left of the line from `from` to `to`.
double DistanceLeftOf(glm::dvec2 from, glm::dvec2 to, glm::dvec2 point) {
    // From (0, 0) to (2, 0), the point (1, 3) gives 2 * 3 / 2 = 3. If `from` equals `to`, the
    // result is NaN, so `Hull` words its comparisons to drop a corner then.
    const glm::dvec2 along = to - from, away = point - from;
    return (along.x * away.y - along.y * away.x) / glm::length(along);
}

/// The counter-clockwise hull of `points`, without corners too close together or too flat for the solver.
OutlinePath Hull(OutlinePath points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
    OutlinePath hull;
    // The first round builds the lower half from left to right, the second the upper half from
    // right to left, over the reversed points.
    for (int half = 0; half < 2; ++half) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            // Drops the last corner unless the path turns left there, which also removes
            // duplicates and points on a straight line.
            while (hull.size() >= start + 2 && !(DistanceLeftOf(hull[hull.size() - 2], hull.back(), point) > 0)) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of this half is the first of the other, and would be there twice.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    for (std::size_t i = 0; i < hull.size() && hull.size() >= 3;) {
        const Vec2 before = hull[(i + hull.size() - 1) % hull.size()], after = hull[(i + 1) % hull.size()];
        // A corner of a counter-clockwise hull lies to the right of the line past it, hence the
        // minus sign.
        if (-DistanceLeftOf(before, after, hull[i]) > b2_linearSlop / 2) {
            ++i;
        } else {
            hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(i));
            // The neighbours of the erased corner now have a new neighbour themselves, so corners
            // that passed before are measured again.
            i = 0;
        }
    }
    return hull;
}

/// The least width of a convex polygon.
double Thickness(const OutlinePath& hull) {
    // With fewer than three corners there is no area, and 0 makes `AddConvex` drop the shape. The
    // other start value exceeds any width that clamped corners can have.
    double least = hull.size() < 3 ? 0 : Limits::kPosition;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        // Measures how far the farthest corner is from this edge. A rectangle of 4 by 1 gives 1
        // for its long edges and 4 for its short ones, so its thickness is 1.
        double width = 0;
        for (const Vec2 point : hull)
            width = std::max(width, DistanceLeftOf(hull[i], hull[(i + 1) % hull.size()], point));
        least = std::min(least, width);
    }
    return least;
}

/// The unit vector from `a` towards `b`, which overlap.
Vec2 NormalBetween(const b2Shape& a, const b2Transform& placeA, const b2Shape& b, const b2Transform& placeB) {
    const bool aIsCircle = a.GetType() == b2Shape::e_circle, bIsCircle = b.GetType() == b2Shape::e_circle;
    // Box2D collides a polygon with a circle in that order only, so the pair is swapped and the
    // normal turned back.
    if (aIsCircle && !bIsCircle) return -NormalBetween(b, placeB, a, placeA);

    const auto circle = [](const b2Shape& shape) { return static_cast<const b2CircleShape*>(&shape); };
    const auto polygon = [](const b2Shape& shape) { return static_cast<const b2PolygonShape*>(&shape); };
    b2Manifold manifold;
    if (aIsCircle) {
        b2CollideCircles(&manifold, circle(a), placeA, circle(b), placeB);
    } else if (bIsCircle) {
        b2CollidePolygonAndCircle(&manifold, polygon(a), placeA, circle(b), placeB);
    } else {
        b2CollidePolygons(&manifold, polygon(a), placeA, polygon(b), placeB);
    }
    b2WorldManifold inWorld;
    inWorld.normal = {0, 1};  // Stays for shapes that merely graze.
    // Without manifold points this returns before it sets a normal.
    inWorld.Initialize(&manifold, placeA, a.m_radius, placeB, b.m_radius);
    return {inWorld.normal.x, inWorld.normal.y};
}

}  // namespace

ShapeSet::ShapeSet(const glm::mat2& stretch, Vec2 offset) : stretch(stretch), offset(offset) {}
// Has to be here, where `b2Shape` is complete, because it deletes the parts.
ShapeSet::~ShapeSet() = default;

void ShapeSet::AddCircle(float radius) {
    // A circle stays a circle under an uneven stretch and takes the larger scale: radius 1
    // stretched by 2 and 3 becomes 3.
    const float scale = std::max(glm::length(stretch[0]), glm::length(stretch[1]));
    radius = Limits::Within(std::abs(radius) * scale, Limits::kShapeExtent);
    if (2 * radius < Limits::kSmallestShape) return;

    const Vec2 center = Limits::Within(stretch * offset, Limits::kShapeExtent);
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = ToSolver(center);
    circle->m_radius = radius;
    parts.push_back(std::move(circle));
    reach = std::max(reach, glm::length(center) + radius);
}

void ShapeSet::AddConvex(OutlinePath corners) {
    float farthest = 0;
    for (Vec2& corner : corners) {
        corner = Limits::Within(stretch * (corner + offset), Limits::kShapeExtent);
        farthest = std::max(farthest, glm::length(corner));
    }
    const OutlinePath hull = Hull(std::move(corners));
    constexpr float kPrecision = 1e-5f;
    // Floats get coarser away from the origin, so the least thickness grows with distance: a shape
    // that reaches out to 10,000 must be 0.1 thick, not 0.02.
    if (Thickness(hull) < std::max(Limits::kSmallestShape, farthest * kPrecision)) return;

    // Filled in by hand: the solver's own hull builder aborts on some thin shapes that it can simulate well.
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->m_count = static_cast<int>(hull.size());
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 along = glm::normalize(hull[(i + 1) % hull.size()] - hull[i]);
        polygon->m_vertices[i] = ToSolver(hull[i]);
        // Points outwards, as the corners run counter-clockwise: a bottom edge along (1, 0) gets
        // the normal (0, -1).
        polygon->m_normals[i] = {along.y, -along.x};
        polygon->m_centroid += ToSolver(hull[i] / static_cast<float>(hull.size()));
    }
    parts.push_back(std::move(polygon));
    reach = std::max(reach, farthest);
}

bool ShapeSet::MayReach(const Pose& pose, Vec2 point, float distance) const {
    // Compares each axis on its own, so it tests a square that encloses the circle of that reach.
    // The polygon radius is added because Box2D lets polygons touch that far outside their
    // corners.
    return Limits::IsWithin(point - pose.position, reach + distance + b2_polygonRadius);
}

Rect ShapeSet::Bounds(const Pose& pose) const {
    // An empty set has bounds without size at the body's position, not the inverted box that the
    // loop starts from.
    if (parts.empty()) return Rect::FromCorners(pose.position, pose.position);
    const b2Transform place = ToSolver(pose);
    Vec2 min(b2_maxFloat), max(-b2_maxFloat);
    for (const auto& part : parts) {
        b2AABB box;
        part->ComputeAABB(&box, place, 0);
        // Box2D's box includes the skin round a polygon, which is taken off again. A circle's
        // radius is its real size and stays.
        const float skin = part->GetType() == b2Shape::e_polygon ? part->m_radius : 0;
        min = glm::min(min, Vec2(box.lowerBound.x, box.lowerBound.y) + skin);
        max = glm::max(max, Vec2(box.upperBound.x, box.upperBound.y) - skin);
    }
    return Rect::FromCorners(min, max);
}

bool ShapeSet::Contains(const Pose& pose, Vec2 point) const {
    if (!MayReach(pose, point, 0)) return false;
    const b2Transform place = ToSolver(pose);
    return std::any_of(parts.begin(), parts.end(), [&](auto& part) { return part->TestPoint(place, ToSolver(point)); });
}

bool ShapeSet::OverlapsCircle(const Pose& pose, Vec2 center, float radius) const {
    if (!MayReach(pose, center, radius)) return false;
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform place = ToSolver(pose), circlePlace = ToSolver(Pose{center});
    return std::any_of(parts.begin(), parts.end(),
                       [&](auto& part) { return b2TestOverlap(part.get(), 0, &circle, 0, place, circlePlace); });
}

std::optional<float> ShapeSet::Raycast(const Pose& pose, Vec2 from, Vec2 to) const {
    if (!MayReach(pose, from, glm::distance(from, to))) return std::nullopt;
    // Box2D reports no hit for a ray that starts inside a shape, so that case is settled first.
    if (Contains(pose, from)) return 0.0f;
    const b2Transform place = ToSolver(pose);
    std::optional<float> nearest;
    for (const auto& part : parts) {
        b2RayCastOutput hit;
        // The nearest hit so far limits the next cast: after a hit at 0.6, a part at 0.8 is missed
        // and one at 0.3 takes over.
        if (part->RayCast(&hit, {ToSolver(from), ToSolver(to), nearest.value_or(1)}, place, 0)) nearest = hit.fraction;
    }
    return nearest;
}

std::optional<Vec2> ShapeSet::Touch(const Pose& pose, const ShapeSet& other, const Pose& otherPose) const {
    const b2Transform place = ToSolver(pose), otherPlace = ToSolver(otherPose);
    for (const auto& part : parts) {
        for (const auto& otherPart : other.parts) {
            if (b2TestOverlap(part.get(), 0, otherPart.get(), 0, place, otherPlace)) {
                // The first touching pair decides the normal, even if other parts touch as well.
                return NormalBetween(*part, place, *otherPart, otherPlace);
            }
        }
    }
    return std::nullopt;
}

}  // namespace zelto
