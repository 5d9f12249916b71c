#include "platform/physics/Outline.h"
#include "platform/physics/detail/Limits.h"

// The outline is cut into horizontal slabs at the height of each corner. Inside a slab its area is a row of
// trapezoids, and each of those is stacked on the piece below it for as long as that piece stays convex. Holes need
// no special care, and paths that cross themselves do no harm.

namespace zelto {
namespace {

constexpr std::size_t kMostCorners = 8;

struct Edge {
    float XAt(float y) const {
        return y == high.y ? high.x : low.x + (high.x - low.x) * (y - low.y) / (high.y - low.y);
    }

    Vec2 low, high;
};

/// One side of a piece, from the bottom up.
struct Side {
    Side(const Edge& edge, float bottom, float top)
        : corners{{edge.XAt(bottom), bottom}, {edge.XAt(top), top}}, lastEdge(&edge) {}

    /// Whether `above` starts where this side ends and bends only `inward` (+1 right, -1 left).
    bool LeadsTo(const Side& above, float inward) const {
        if (above.lastEdge == lastEdge) return true;
        const OutlinePath bend{corners[corners.size() - 2], corners.back(), above.corners.back()};
        return above.corners.front() == corners.back() && SignedArea(bend) * inward <= 0;
    }
    std::size_t CornersWith(const Side& above) const { return corners.size() + (above.lastEdge != lastEdge); }
    void Extend(const Side& above) {
        corners.resize(CornersWith(above));
        corners.back() = above.corners.back();
        lastEdge = above.lastEdge;
    }

    OutlinePath corners;
    const Edge* lastEdge;
};

struct Piece {
    bool Carries(const Piece& above) const {
        return left.LeadsTo(above.left, 1) && right.LeadsTo(above.right, -1) &&
               left.corners.back().x < right.corners.back().x &&
               left.CornersWith(above.left) + right.CornersWith(above.right) <= kMostCorners;
    }
    OutlinePath Corners() const {
        OutlinePath corners = right.corners;
        corners.insert(corners.end(), left.corners.rbegin(), left.corners.rend());
        return corners;
    }

    Side left, right;
};

std::vector<Edge> SlopingEdges(const Outline& outline) {
    std::vector<Edge> edges;
    for (const OutlinePath& path : outline) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Vec2 a = Limits::Within(path[i], Limits::kPosition);
            const Vec2 b = Limits::Within(path[(i + 1) % path.size()], Limits::kPosition);
            if (a.y != b.y) edges.push_back(a.y < b.y ? Edge{a, b} : Edge{b, a});
        }
    }
    return edges;
}

std::vector<Piece> Trapezoids(const std::vector<Edge>& edges, float bottom, float top) {
    std::vector<Side> sides;
    for (const Edge& edge : edges) {
        if (edge.low.y <= bottom && edge.high.y >= top) sides.emplace_back(edge, bottom, top);
    }
    const auto middle = [](const Side& side) { return side.corners[0].x + side.corners[1].x; };
    std::sort(sides.begin(), sides.end(), [&](auto& a, auto& b) { return middle(a) < middle(b); });

    std::vector<Piece> row;
    for (std::size_t i = 1; i < sides.size(); i += 2) row.push_back({std::move(sides[i - 1]), std::move(sides[i])});
    return row;
}

}  // namespace

std::vector<OutlinePath> ConvexPieces(const Outline& outline) {
    const std::vector<Edge> edges = SlopingEdges(outline);
    std::vector<float> heights;
    for (const Edge& edge : edges) heights.insert(heights.end(), {edge.low.y, edge.high.y});
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

    std::vector<OutlinePath> finished;
    std::vector<Piece> open;
    for (std::size_t i = 1; i < heights.size(); ++i) {
        std::vector<Piece> row = Trapezoids(edges, heights[i - 1], heights[i]);
        for (Piece& piece : row) {
            const auto below = std::find_if(open.begin(), open.end(), [&](auto& each) { return each.Carries(piece); });
            if (below == open.end()) continue;
            below->left.Extend(piece.left);
            below->right.Extend(piece.right);
            piece = std::move(*below);
            open.erase(below);
        }
        for (const Piece& piece : open) finished.push_back(piece.Corners());
        open = std::move(row);
    }
    for (const Piece& piece : open) finished.push_back(piece.Corners());
    return finished;
}

}  // namespace zelto
