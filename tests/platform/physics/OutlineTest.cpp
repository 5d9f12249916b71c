/*
 * Checks the tracing of a picture's opaque area into paths, the splitting of those paths into
 * convex pieces, and a collider built from the result. Pictures are drawn from a predicate, so the
 * expected areas follow from plain geometry. The last test takes a traced shape into the
 * simulation and lets a ball settle in it.
 */
#include "PhysicsTest.h"
#include "platform/graphics/Texture.h"
#include "platform/physics/PolygonCollider.h"

namespace zelto {
namespace {

using OutlineTest = PhysicsTest;

/// A picture 200 pixels square, opaque where `covers` says so; it is asked about offsets from the centre.
TexturePtr Picture(const std::function<bool(Vec2)>& covers) {
    const TexturePtr texture = Texture::Create(200, 200);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Pixel indices run from 0 to 199, so the offsets run from -99.5 to 99.5 and are never
            // 0; no pixel lies on an axis.
            if (covers(Vec2(x, y) - 99.5f)) texture->Set(x, y, {255, 255, 255, 255});
        }
    }
    return texture;
}

TEST_F(OutlineTest, PiecesCoverTheOpaqueAreaAndLeaveHolesOpen) {
    struct Case {
        std::function<bool(Vec2)> covers;
        std::size_t paths;
        float area;
    };
    // An empty picture is expected to give the full square, like an opaque one. The ring has an
    // outer path and a hole, with an area of 5600 times pi. In the last case two squares meet at
    // the centre by a corner and must stay two paths.
    const Case cases[] = {
        {[](Vec2) { return true; }, 1, 40000},
        {[](Vec2) { return false; }, 1, 40000},
        {[](Vec2 at) { return glm::length(at) < 90 && glm::length(at) > 50; }, 2, 17593},
        {[](Vec2 at) { return (at.x < -90 && at.y > 90) || (at.x > 0 && at.y < 0); }, 2, 10100},
        {[](Vec2 at) { return at.x * at.y > 0; }, 2, 20000},
    };
    for (const Case& each : cases) {
        const Outline outline = TraceOutline(Picture(each.covers), 1);
        ASSERT_EQ(outline.size(), each.paths);
        // The largest path comes first. Absolute values are compared so that the direction of a
        // path has no influence.
        EXPECT_GE(std::abs(SignedArea(outline.front())), std::abs(SignedArea(outline.back())));
        float area = 0;
        for (const OutlinePath& piece : ConvexPieces(outline)) {
            EXPECT_LE(piece.size(), 8u);
            // Added with its sign, so a piece wound the other way would lower the sum.
            area += SignedArea(piece);
        }
        EXPECT_NEAR(area, each.area, each.area * 0.02);
    }
}

TEST_F(OutlineTest, TracedBowlHoldsABall) {
    const Thing bowl = Make<PolygonCollider>({0, 0}, Vec2(10)), ball = Ball({3, 0});
    const TexturePtr picture =
        Picture([](Vec2 at) { return at.y < 0 && glm::length(at) < 95 && glm::length(at) > 70; });
    // The cast holds because Make added exactly this type. At 100 pixels a unit and a scale of 10,
    // the inner radius of 70 pixels becomes 7 units, so a ball of radius 1 rests at y -6.
    static_cast<PolygonCollider&>(bowl.collider).SetPaths(TraceOutline(picture, 100));
    ball.body.SetDrag(2);
    RunFor(5);
    EXPECT_NEAR(ball.At().y, -6, 0.25);
    EXPECT_EQ(Physics::OverlapCircle({0, -12}, 5).size(), 1u);
    // This point lies in the hollow of the bowl, which a convex hull of the shape would have
    // filled.
    EXPECT_TRUE(Physics::OverlapPoint({0, -2}).empty());
}

}  // namespace
}  // namespace zelto
