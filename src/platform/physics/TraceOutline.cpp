/*
 * Turns a texture's alpha into closed paths. BorderWalker follows each border between opaque and
 * clear pixels, Simplified thins its corners, and TraceInPixels drops the tiny paths and sorts the
 * rest by area. TraceOutline keeps that result per texture, in pixels from the top left, and hands
 * out a copy centred and scaled for the caller, so one trace serves any pixelsPerUnit.
 */
#include <cstdint>
#include <map>

#include "platform/core/Services.h"
#include "platform/graphics/Texture.h"
#include "platform/physics/Outline.h"

namespace zelto {
namespace {

constexpr std::uint8_t kLeastAlpha = 64;
constexpr float kTolerancePixels = 1.5f;
/// Specks and pinholes smaller than this many pixels are left out.
constexpr float kLeastArea = 6;

/// Walks the borders between opaque and clear pixels, counted from the top left.
class BorderWalker {
public:
    explicit BorderWalker(const Texture& texture)
        : stride(texture.Width() + 2), cells(static_cast<std::size_t>(stride) * (texture.Height() + 2), kClear) {
        // The texture's pixels are read with the bottom row first, so y runs downwards here to
        // make row 0 the top.
        auto pixel = texture.Pixels().begin();
        for (int y = texture.Height() - 1; y >= 0; --y) {
            for (int x = 0; x < texture.Width(); ++x) Cell({x, y}) = pixel++->a >= kLeastAlpha ? kOpaque : kClear;
        }
    }

    /// Whether the top side of `pixel` lies on a border not yet walked.
    bool StartsBorder(glm::ivec2 pixel) { return Cell(pixel) == kOpaque && Cell({pixel.x, pixel.y - 1}) == kClear; }

    /// The corners of the border through the top side of `start`, walked with the opaque pixels on the right.
    OutlinePath Walk(glm::ivec2 start) {
        // A position is a corner of the pixel grid, and corner (x, y) is the top left of pixel (x,
        // y). Pixel (2, 3) alone gives (3, 3), (3, 4), (2, 4) and (2, 3), ending where the walk
        // began.
        constexpr glm::ivec2 kEast(1, 0);
        OutlinePath corners;
        glm::ivec2 at = start, heading = kEast;
        do {
            // Only top sides are marked, as StartsBorder looks at nothing else. A walked cell
            // still counts as opaque, so later walks past it are not disturbed.
            if (heading == kEast) Cell(at) = kWalked;
            at += heading;
            const glm::ivec2 right(-heading.y, heading.x);
            // Finds the pixel ahead on the given side of the corner. Each component of the sum is
            // 1 or -1, so the halving yields exactly 0 or -1.
            const auto isOpaqueAhead = [&](glm::ivec2 side) { return Cell(at + (heading + side - 1) / 2) != kClear; };
            // Turning right is tried first, so opaque pixels that meet only at a corner get
            // separate borders.
            const glm::ivec2 next = !isOpaqueAhead(right) ? right : isOpaqueAhead(-right) ? -right : heading;
            if (next != heading) corners.emplace_back(at);
            heading = next;
        } while (at != start || heading != kEast);
        return corners;
    }

private:
    enum : std::uint8_t { kClear, kOpaque, kWalked };

    // The shift by one lets neighbours of edge pixels be read without a bounds check. At a width
    // of 4 the stride is 6, so pixel (0, 0) is cell 7 and (-1, -1) is cell 0.
    std::uint8_t& Cell(glm::ivec2 pixel) { return cells[static_cast<std::size_t>(pixel.y + 1) * stride + pixel.x + 1]; }

    int stride;
    /// The picture inside a clear margin of one pixel.
    std::vector<std::uint8_t> cells;
};

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return glm::distance(point, from + along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along)));
}

/// Keeps only the corners without which the path would stray by more than the tolerance.
OutlinePath Simplified(OutlinePath path) {
    path.push_back(path.front());
    OutlinePath kept;
    std::size_t from = 0;
    // A stack takes the place of recursion: its back is the end of the stretch now tested from the
    // last kept corner. With ends 20 and 12, a corner 7 that strays by 2 pixels is pushed and
    // becomes the nearer end; once nothing strays before it, it is kept and the search goes on
    // from 7 to 12.
    for (std::vector<std::size_t> ends{path.size() - 1}; !ends.empty();) {
        std::size_t farthest = from;
        float greatest = kTolerancePixels;
        for (std::size_t i = from + 1; i < ends.back(); ++i) {
            const float distance = DistanceToSegment(path[i], path[from], path[ends.back()]);
            if (distance > greatest) std::tie(farthest, greatest) = std::pair(i, distance);
        }
        if (farthest != from) {
            ends.push_back(farthest);
        } else {
            from = ends.back();
            ends.pop_back();
            kept.push_back(path[from]);
        }
    }
    return kept;
}

Outline TraceInPixels(const Texture& texture) {
    Outline outline;
    BorderWalker walker(texture);
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            // Holes are found here too, since the opaque pixel below a hole has a clear one above
            // it.
            if (!walker.StartsBorder({x, y})) continue;
            OutlinePath path = Simplified(walker.Walk({x, y}));
            if (std::abs(SignedArea(path)) >= kLeastArea) outline.push_back(std::move(path));
        }
    }
    const Vec2 size = texture.Size();
    if (outline.empty()) outline.push_back({{0, 0}, {size.x, 0}, size, {0, size.y}});
    std::stable_sort(outline.begin(), outline.end(),
                     [](auto& a, auto& b) { return std::abs(SignedArea(a)) > std::abs(SignedArea(b)); });
    return outline;
}

struct TracedOutlines {
    // Weak keys do not keep textures alive. Ordering by owner stays valid after a texture expires,
    // so its entry can still be found and erased.
    std::map<std::weak_ptr<Texture>, Outline, std::owner_less<>> byTexture;
};

}  // namespace

float SignedArea(const OutlinePath& path) {
    float doubled = 0;
    for (std::size_t i = 2; i < path.size(); ++i) {
        // Sums a fan of triangles from the first corner, so fewer than three corners give 0. For
        // (0, 0), (2, 0), (2, 3), (0, 3) the two terms are 6 and 6, and the area is 6.
        const Vec2 a = path[i - 1] - path[0], b = path[i] - path[0];
        doubled += a.x * b.y - a.y * b.x;
    }
    return doubled / 2;
}

Outline TraceOutline(const TexturePtr& texture, float pixelsPerUnit) {
    if (!texture) return {};
    auto& known = Service<TracedOutlines>().byTexture;
    if (!known.contains(texture)) {
        std::erase_if(known, [](const auto& entry) { return entry.first.expired(); });
        known.emplace(texture, TraceInPixels(*texture));
    }
    Outline outline = known.at(texture);
    for (OutlinePath& path : outline) {
        // Flipping y also reverses the winding. In a picture of 100 by 50 pixels at 100 pixels per
        // unit, the top left corner becomes (-0.5, 0.25).
        for (Vec2& point : path) point = (point - texture->Size() / 2.0f) * Vec2(1, -1) / pixelsPerUnit;
    }
    return outline;
}

}  // namespace zelto
