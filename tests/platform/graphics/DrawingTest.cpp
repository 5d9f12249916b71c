/*
 * Builds small scenes of sprites, lines, labels and overlays and checks them at two levels. Some
 * tests draw the screen and read single pixels; others look only at the recorded batches, the
 * sorted order or the visibility notices, which need no renderer. The fixture fixes the scale at
 * ten pixels a unit with the world's origin at pixel (50, 50), so expected pixels can be worked
 * out by hand. Drawing the screen starts the renderer, so checks of what happens before that must
 * come first in their test.
 */
#include <cstring>

#include "platform/graphics/Camera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Stage.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/text/WorldLabel.h"
#include "support/RuntimeTest.h"
#include "support/Sketch.h"
#include "support/Snapshot.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

/// A screen of 100 x 100 pixels that shows the world from -5 to 5.
class DrawingTest : public RuntimeTest {
protected:
    DrawingTest() { Screen::I().Resize(100, 100); }

    /// Four units a side, red on the left and blue on the right.
    static SpriteRenderer& AddFlag(Vec3 position = Vec3(0)) {
        const auto texture = Texture::Create(40, 40, kRed);
        // Covers columns 20 to 39 of all 40 rows; i = 25, for example, sets column 25 of row 1.
        for (int i = 0; i < 20 * 40; ++i) texture->Set(20 + i % 20, i / 20, kBlue);
        auto& renderer = Node::Create("Flag").AddComponent<SpriteRenderer>();
        renderer.SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 10));
        renderer.GetNode().SetPosition(position);
        return renderer;
    }

    // The result belongs to the list, which must outlive it. Recording into the same list again
    // starts afresh instead of adding to it.
    static const Batches& Recorded(DrawList& list) {
        Stage::I().Record(list, Screen::I().Size());
        return list.Result();
    }

    // Made before the constructor's body runs, so every test has this camera, and it is the first
    // one.
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
};

TEST_F(DrawingTest, CameraConvertsBetweenWorldAndScreen) {
    // Ten units now fill 200 pixels, so a unit is 20 pixels and the view is 5 units wide. The
    // point 2.5 right of the camera and 5 above it lands at 50 + 50 = 100 and 100 + 100 = 200,
    // with depth 0 - (-4) = 4.
    Screen::I().Resize(100, 200);
    camera.GetNode().SetPosition({10, 0, -4});
    EXPECT_EQ(camera.WorldToScreenPoint({12.5f, 5, 0}), Vec3(100, 200, 4));
    EXPECT_EQ(camera.VisibleRect(), (Rect{7.5f, -5, 5, 10}));

    // After a quarter turn the camera's up points to -x, so the top middle of the screen is 5
    // units left of x = 10, at the camera's own depth.
    camera.GetNode().SetAngle(90);
    const Vec3 world = camera.ScreenToWorldPoint(Vec2(50, 200));
    EXPECT_LT(glm::distance(world, Vec3(5, 0, -4)), 1e-4f);
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen() * Vec4(world, 1)), Vec2(50, 200)), 1e-3f);
}

TEST_F(DrawingTest, OrderIsLayerThenOrderThenDepthThenAge) {
    auto &lines = AddFlag(), &high = AddFlag({0, 0, 9}), &near = AddFlag({0, 0, -1}), &old = AddFlag(),
         &young = AddFlag();
    // Each renderer would sort elsewhere by a weaker rule: this one's order of -5 would put it
    // first, but its layer puts it last. Likewise the order of 1 outweighs the depth of 9 in the
    // next.
    lines.SetSortingLayer(SortingLayer::Lines);
    lines.SetSortingOrder(-5);
    high.SetSortingOrder(1);
    // Switching a renderer off and on must not make it younger than those added after it.
    old.SetEnabled(false);
    old.SetEnabled(true);
    AddFlag().GetNode().DestroyNow();
    EXPECT_THAT(Stage::I().Sorted(DrawSpace::World), ElementsAre(&old, &young, &near, &high, &lines));
}

TEST_F(DrawingTest, SpritesMirrorScrollTintAndFollowTheirTexture) {
    auto& flag = AddFlag();
    // Pixel 40 is world x = -1, in the left half; pixel 25 is x = -2.5, past the flag's edge at
    // -2.
    EXPECT_EQ(DrawScreen()->At(40, 50), kRed);
    EXPECT_EQ(DrawScreen()->At(25, 50), kBlack);
    flag.GetNode().SetLocalScale({-1, 1, 0});
    EXPECT_EQ(DrawScreen()->At(40, 50), kBlue);
    // Whole turns of the offset drop out and leave half a picture. The mirrored flag shows u =
    // 0.75 here; 0.75 - 7.5 = -6.75 wraps to 0.25, which is red.
    flag.SetUvOffset({-7.5f, 0});
    EXPECT_EQ(DrawScreen()->At(40, 50), kRed);
    // White pixels take on the tint unchanged, so blue shows that both the edited texture and the
    // colour came through.
    std::ranges::fill(flag.GetSprite()->GetTexture()->EditPixels(), kWhite);
    flag.SetColor({0, 0, 1, 1});
    EXPECT_EQ(DrawScreen()->At(40, 50), kBlue);
}

TEST_F(DrawingTest, APictureIsCopiedAheadOfItsDrawOnceEachTimeItChanges) {
    const TexturePtr texture = AddFlag().GetSprite()->GetTexture();
    EXPECT_FALSE(Renderer::I().Prepare(texture)) << "There is nowhere to copy it before the renderer starts";
    // Drawing starts the renderer and copies the picture as well, so only the edit below makes a
    // new copy due.
    EXPECT_EQ(DrawScreen()->At(40, 50), kRed);

    std::ranges::fill(texture->EditPixels(), kWhite);
    // True means a copy was made; the second call finds the picture unchanged and returns false.
    EXPECT_TRUE(Renderer::I().Prepare(texture));
    EXPECT_FALSE(Renderer::I().Prepare(texture));
    EXPECT_EQ(DrawScreen()->At(40, 50), kWhite);
    const TexturePtr other = Texture::Create(4, 4, kBlue);
    EXPECT_TRUE(Renderer::I().Prepare(other));
}

TEST_F(DrawingTest, AShrunkenPictureShowsTheMeanOfItsPixelsOfAnySize) {
    // 40 halves evenly several times, while 39 is odd from the start and leaves a remainder.
    for (const int side : {40, 39}) {
        SCOPED_TRACE(side);
        const auto texture = Texture::Create(side, side, kRed);
        for (int i = 0; i < side * side; ++i) {
            if ((i % side + i / side) % 2) texture->Set(i % side, i / side, kBlue);
        }
        auto& check = Node::Create("Check").AddComponent<SpriteRenderer>();
        check.SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, static_cast<float>(side)));
        // The sprite is one unit wide, so at 0.2 it covers two pixels and each stands for about 20
        // x 20 of the texture's. Sampling single points would give pure red or blue instead of the
        // mean.
        check.GetNode().SetLocalScale(Vec3(0.2f));
        const Pixel shown = DrawScreen()->At(50, 50);
        EXPECT_NEAR(shown.r, 128, 16);
        EXPECT_NEAR(shown.b, 128, 16);
        std::ranges::fill(texture->EditPixels(), kWhite);
        EXPECT_EQ(DrawScreen()->At(50, 50), kWhite) << "A change reaches the smaller pictures too";
        check.GetNode().Destroy();
        // Lets the destroyed node go before the next size is drawn in the same place.
        RunFrame();
    }
}

TEST_F(DrawingTest, CamerasShowTheirLayersAndOverlaysComeLast) {
    camera.SetBackground(Color::White());
    // The mask has only bit 0 set, so this camera leaves out the flag on layer 3.
    camera.SetCullingMask(1);
    AddFlag().GetNode().SetLayer(3);
    Sketch::Overlay([](DrawList& list) { list.DrawRect({0, 0, 10, 10}, kBlue.ToColor()); }).SetSortingOrder(-100);
    EXPECT_EQ(camera.RenderToTexture(50, 50)->At(2, 2), kBlack) << "Logic alone must not start the renderer";

    EXPECT_EQ(DrawScreen()->At(40, 50), kWhite);
    EXPECT_EQ(DrawScreen()->At(5, 5), kBlue);
    EXPECT_EQ(camera.RenderToTexture(50, 50)->At(2, 2), kWhite);
    // The greater depth draws later, and this camera has no narrowed mask, so the flag appears.
    // The main camera is still the first.
    Node::Create("Second").AddComponent<Camera>().SetDepth(1);
    EXPECT_EQ(DrawScreen()->At(40, 50), kRed);
    EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(DrawingTest, BlendsClipsAndSmoothEdges) {
    Sketch::Overlay([](DrawList& list) {
        list.DrawRect({0, 0, 30, 10}, kRed.ToColor());
        list.DrawBox({.rect = {0, 0, 10, 10}}, {.color = kBlue.ToColor(), .blend = Blend::Additive});
        // Fully grey, blue becomes its brightness alone: about 0.11 x 255 = 28.
        list.DrawBox({.rect = {10, 0, 10, 10}}, {.color = kBlue.ToColor(), .grey = 1});
        // Clips narrow each other: the two leave x from 50 to 90 and y from 50 to 80. Pixel (70,
        // 85) is inside the first only. Pixel (52, 52) is about 25 from the corner's centre at
        // (70, 70), beyond the radius of 20, while (56, 55) is about 19.8 away, right on the arc.
        list.PushClip({50, 50, 40, 40}, 20);
        list.PushClip({0, 0, 100, 80});
        list.DrawRect({0, 0, 100, 100}, Color::White());
        list.PopClip();
        list.PopClip();
    });
    const auto screen = DrawScreen();
    EXPECT_EQ(screen->At(5, 5), (Pixel{255, 0, 255, 255}));
    EXPECT_EQ(screen->At(15, 5), (Pixel{28, 28, 28, 255}));
    EXPECT_EQ(screen->At(70, 70), kWhite);
    EXPECT_EQ(screen->At(52, 52), kBlack);
    EXPECT_EQ(screen->At(70, 85), kBlack);
    EXPECT_NEAR(screen->At(56, 55).r, 128, 110) << "A pixel on the arc is partly covered";
}

TEST_F(DrawingTest, RowsShareBatchesAndWhatIsHiddenIsDropped) {
    const auto picture = Texture::Create(4, 4);
    AddFlag();
    Sketch::Overlay([&](DrawList& list) {
        list.DrawRect({0, 0, 100, 100}, Color::White());
        // Of fifty rows only those from y = 0 to 80 reach the screen: five rows of two boxes are
        // the ten quads. Rows do not overlap, so plain and textured boxes can be gathered into two
        // batches although they are drawn in turns.
        for (float y = 0; y < 1000; y += 20) {
            list.DrawBox({.rect = {0, y + 2, 100, 16}, .radii = 4});
            list.DrawBox({.rect = {4, y + 4, 12, 12}, .texture = picture});
        }
    });
    DrawList list;
    EXPECT_EQ(Recorded(list).All().size(), 2u);
    EXPECT_EQ(Recorded(list).QuadCount(), 10u);
}

// Holds the bulk call to the exact output of the single one, for each mix of clip and paint. The
// wide quad spans 6e38, more than a float can hold, so its width overflows to infinity.
TEST_F(DrawingTest, QuadsDrawnAtOnceMatchQuadsDrawnOneByOne) {
    const auto picture = Texture::Create(4, 4), other = Texture::Create(4, 4);
    const auto square = [](Vec2 center, float half) {
        return std::array<Vec2, 4>{center + Vec2(-half, -half), center + Vec2(-half, half), center + Vec2(half, half),
                                   center + Vec2(half, -half)};
    };
    // Inside the clip, across its edge, beyond it, too wide to measure and not a number; on both sides of another
    // texture's quad.
    const std::vector<ColoredQuad> quads{
        {square({30, 30}, 5), kRed.ToColor()},  {square({20, 30}, 8), Color{0.2f, 0.9f, 0.4f, 0.5f}},
        {square({90, 90}, 3), Color::White()},  {{{{-3e38f, 30}, {20, 40}, {3e38f, 40}, {30, 30}}}, Color::White()},
        {square({NAN, 40}, 3), Color::White()}, {square({32, 34}, 4), Color{2, -1, 0.5f, 0.7f}},
        {square({70, 30}, 6), kBlue.ToColor()}};
    // Clip 0 is none, 1 a plain rectangle and 2 a rounded one. The quad in the other texture comes
    // first, so that quads lying over it and quads clear of it can be batched differently.
    const auto draw = [&](DrawList& list, int clip, const Paint& paint, bool atOnce) {
        list.Begin({100, 100});
        if (clip == 1) list.PushClip({15, 15, 50, 50});
        if (clip == 2) list.PushClip({15, 15, 50, 50}, 10);
        list.DrawQuadInPixels({{{{25, 25}}, {{25, 35}}, {{35, 35}}, {{35, 25}}}}, other);
        if (atOnce) return list.DrawQuadsInPixels(quads, picture, paint);
        for (const ColoredQuad& quad : quads) {
            const auto& [a, b, c, d] = quad.corners;
            list.DrawQuadInPixels(
                {{{a, {0, 0}, quad.color}, {b, {0, 1}, quad.color}, {c, {1, 1}, quad.color}, {d, {1, 0}, quad.color}}},
                picture, paint);
        }
    };
    for (const Paint& paint : {Paint{}, Paint{.color = {1, 0.5f, 1, 0.8f}, .blend = Blend::Additive, .grey = 0.4f},
                               Paint{.color = Color::Clear()}}) {
        for (int clip = 0; clip < 3; ++clip) {
            DrawList oneByOne, atOnce;
            draw(oneByOne, clip, paint, false);
            draw(atOnce, clip, paint, true);
            const auto expected = oneByOne.Result().All(), actual = atOnce.Result().All();
            // Both lists are read by the same index below, so a difference in length has to stop
            // the test.
            ASSERT_EQ(actual.size(), expected.size()) << "clip " << clip;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(actual[i].state, expected[i].state);
                EXPECT_EQ(actual[i].bounds, expected[i].bounds);
                ASSERT_EQ(actual[i].quads.size(), expected[i].quads.size());
                // Bytes are compared because a NaN never equals itself and 0 equals -0 as numbers.
                EXPECT_EQ(std::memcmp(actual[i].quads.data(), expected[i].quads.data(),
                                      expected[i].quads.size() * sizeof(Quad)),
                          0);
            }
        }
    }
}

TEST_F(DrawingTest, VisibilityIsToldWithoutDrawing) {
    auto& flag = AddFlag({8, 0, 0});
    std::vector<bool> notices;
    flag.visibilityChanged.Subscribe(this, [&](bool visible) { notices.push_back(visible); });
    // The flag reaches 2 units from its centre and the view ends at 5, so it shows while its
    // centre is within 7. Starting hidden at 8 gives no notice, 6 gives true, 0 nothing new, -8
    // false and 0 true again; switching it off adds the last false.
    for (const float x : {8.0f, 6.0f, 0.0f, -8.0f, 0.0f}) {
        flag.GetNode().SetPosition({x, 0, 0});
        RunFrame();
    }
    flag.SetActive(false);
    EXPECT_THAT(notices, ElementsAre(true, false, true, false));
    EXPECT_FALSE(Renderer::I().IsStarted());
}

TEST_F(DrawingTest, TrailFollowsItsNodeAndFadesAwayToAStillScene) {
    auto& trail = Node::Create("Comet").AddComponent<TrailRenderer>();
    for (float x = -4; x <= 4; x += 0.5f) {
        trail.GetNode().SetPosition({x, 0, 0});
        RunFrame();
    }
    EXPECT_EQ(DrawScreen()->At(30, 52), kWhite);
    // Once the lifetime is over nothing is left even at x = 3.5, next to where the node stopped.
    RunFor(trail.Lifetime() + 0.1);
    EXPECT_EQ(DrawScreen()->At(85, 50), kBlack);
    const auto revision = Scene::Revision();
    RunFrames(3);
    // A faded trail must stop marking the scene as changed, or it would be drawn again for ever.
    EXPECT_EQ(Scene::Revision(), revision);
}

TEST_F(DrawingTest, AbsurdNumbersAreHarmless) {
    Node& node = AddFlag().GetNode();
    auto& line = node.AddComponent<LineRenderer>();
    auto& label = node.AddComponent<WorldLabel>();
    node.AddComponent<TrailRenderer>();
    label.SetText("Odd <size=999999%>one");
    // There is nothing to compare here: the test passes if each frame finishes. At 0 the line also
    // folds back on itself, and its last two points always coincide.
    for (const float odd : {0.0f, -1.0f, 1e-30f, 1e5f, 1e30f, INFINITY, NAN}) {
        line.SetPoints({{0, 0, 0}, {odd, 1, 0}, {0, 0, 0}, {0, 0, 0}});
        line.SetWidth(odd);
        label.SetStyle({.size = odd, .minSize = 0.1f, .ellipsis = true});
        label.SetSize(Vec2(odd));
        for (const float scale : {1.0f, odd}) {
            node.SetLocalScale(Vec3(scale));
            // The product goes further than the values themselves: 1e30 squared overflows to
            // infinity and 1e-30 squared falls to 0.
            camera.SetOrthographicSize(odd * scale);
            RunFrame();
            DrawScreen();
        }
    }
}

}  // namespace
}  // namespace zelto
