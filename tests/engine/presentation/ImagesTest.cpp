/*
 * Checks how sprites, GIFs, scrolling textures and trails look during a run, after it and on
 * clones. The GIF made here carries its frame number in the red of its pixels, so a test reads the
 * frame on show from one pixel of the texture. Expected sequences come from counting game frames,
 * three to a GIF frame at normal speed. Clone tests go through the whole pool first, so that they
 * see an object that has been used before.
 */
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/presentation/images/WGifBehavior.h"
#include "engine/presentation/images/WSpriteBehavior.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/scene/Time.h"
#include "platform/widgets/RawImage.h"
#include "support/content/GifEncoder.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;

/// Four frames of 0.09 s, three frames of the game each. A frame's red is its number plus `firstRed`.
Bytes CountingGif(std::uint32_t firstRed = 0) {
    GifFile file{.width = 30, .height = 15};
    for (std::uint8_t frame = 0; frame < 4; ++frame) {
        // Palette entry n has red n plus the offset, and frame n is filled with index n. With an
        // offset of 100, frame 1 shows red 101.
        file.palette.push_back((firstRed + frame) << 16);
        // GIF delays count in hundredths of a second, so 9 is 0.09 s.
        file.images.push_back({{0, 0, 30, 15}, Bytes(30 * 15, frame), GifControl{.delay = 9}});
    }
    return EncodeGif(file);
}

class ImagesTest : public GameTest {
protected:
    ImagesTest() {
        AddImage("wide", 300, 150);
        AddAsset("count", CountingGif());
    }

    static SpriteRenderer& Renderer(const WSceneObject& object) {
        return *Ref(object.GetNode().GetComponentInChildren<SpriteRenderer>());
    }
    SpriteRenderer& Renderer(std::string_view object) const { return Renderer(SceneObject(object)); }
    static int FrameOf(const WSceneObject& object) { return Renderer(object).GetSprite()->GetTexture()->At(0, 0).r; }
    int Frame() const { return FrameOf(SceneObject("Gif")); }

    /// The GIF's frame after each of so many steps of `stride` frames of the game.
    std::vector<int> Watch(int steps, int stride = 3) {
        std::vector<int> frames;
        for (int i = 0; i < steps; ++i) {
            RunFrames(stride);
            frames.push_back(Frame());
        }
        return frames;
    }

    /// Clones the object, puts all of its pool through play and back, and answers a clone that is in play again.
    WSceneObject& ReusedClone(std::string_view name) {
        for (int i = 0; i < 8; ++i) {
            // On the first pass the last object of that name is the original, which must stay.
            if (i > 0) AllNamed(name).back()->Base().InvokeMethod("RemoveClone");
            Call(name, "Base", "CloneObject", Argument(name));
            RunFrame();
        }
        return *AllNamed(name).back();
    }
    void AllowCloning(std::string_view name) {
        // No test here touches such an object, so this rule does not fire; the clones come from
        // direct calls.
        game.When(On(name).Call("TouchDown")).Do(On(name).Call("CloneObject", ObjectNamed(name)));
    }
};

TEST_F(ImagesTest, RulesChangeASpriteUntilTheRunStops) {
    game.AddObject("Ship").Sprite("wide", 40, {{"Opacity", 95.0}, {"Image Orientation", 90.0}});
    const Phrase sprite = On("Ship", "Sprite");
    game.AtStart()
        .Do(sprite.Call("ChangeOpacity", 10.0))
        .Do(sprite.Call("SetColor", Color{1, 0, 0, 0}))
        .Do(sprite.Call("SetFlippedHorizontally", true));
    Play(2);
    const Node& picture = Renderer("Ship").GetNode();
    // Opacity 95 plus 10 is cut to 100, and the zero alpha of the new colour is ignored: opacity
    // is a matter of its own.
    EXPECT_EQ(Renderer("Ship").GetColor(), (Color{1, 0, 0, 1}));
    // The flip sits on the parent and the quarter turn on the picture. A scale on the picture
    // itself would act before its turn, and the object would appear flipped vertically.
    EXPECT_THAT(Vec2(picture.Parent()->LocalScale()), Near({-1, 1}));
    EXPECT_NEAR(picture.LocalAngle(), 90, 0.01);
    // Depth also moves the object towards the viewer, by a thousandth per step: 40 gives -0.04.
    EXPECT_FLOAT_EQ(SceneObject("Ship").GetNode().LocalPosition().z, -0.04f);
    // The size keeps the 2 to 1 shape of the image and does not turn with the picture.
    EXPECT_EQ(Property("Ship", "Base", "Collider Size"), WValue(Vec3(1, 0.5f, 1)));
    EXPECT_TRUE(Holds("Ship", "Sprite", "IsHorizontallyFlipped", true));
    EXPECT_TRUE(Holds("Ship", "Sprite", "OpacityGreaterThan", 99.0f));

    Stop();
    EXPECT_EQ(Renderer("Ship").GetColor(), (Color{1, 1, 1, 0.95f}));
    EXPECT_THAT(Vec2(picture.Parent()->LocalScale()), Near({1, 1}));
}

TEST_F(ImagesTest, AnObjectMadeFromAnAssetScalesInAtTheFront) {
    game.AddObject("Ship").Sprite("wide", 40);
    Load();
    const WSceneObject& added = Environment().AddObjectToWorldWithUUIDAndPos("wide", "Added", Vec2(0), "sprite");
    RunFrame();
    // The object grows in from a smaller scale and must end at exactly 1, without a remainder from
    // the animation.
    EXPECT_LT(added.GetNode().LocalScale().x, 0.9f);
    RunFor(0.6);
    EXPECT_EQ(added.GetNode().LocalScale(), Vec3(1));
    // One above the ship's 40, so that the new object is in front.
    EXPECT_EQ(Renderer(added).SortingOrder(), 41);
}

TEST_F(ImagesTest, AMissingPictureShowsThePlaceholder) {
    game.AddObject("Ship").Sprite("wide");
    Load();
    BehaviorOf<WSpriteBehavior>("Ship", "Sprite").SetSpriteForObject("nowhere");
    // The placeholder may take some frames to appear, hence the wait of up to a second. Both sides
    // must be the very same sprite.
    EXPECT_TRUE(RunUntil([&] { return Renderer("Ship").GetSprite() == Sprite::Load("Placeholder/Placeholder"); }, 1));
}

TEST_F(ImagesTest, AGifPlaysOnlyDuringARunAndInRealTime) {
    game.AddObject("Gif").Gif("count");
    Load();
    EXPECT_THAT(Watch(2), ElementsAre(0, 0));
    EXPECT_TRUE(Holds("Gif", "Gif", "IsPlaying", false));
    for (int run = 0; run < 2; ++run) {
        // Frames that pass between the runs must not count towards the first GIF frame of the next
        // one.
        RunFrames(3);
        Run();
        EXPECT_THAT(Watch(6), ElementsAre(0, 1, 2, 3, 0, 1));
        Stop();
        EXPECT_EQ(Frame(), 0);
    }
    RunFrames(3);
    Run();
    // Stopping the game's clock does not hold up the GIF.
    Time::SetScale(0);
    EXPECT_THAT(Watch(3), ElementsAre(0, 1, 2));
}

TEST_F(ImagesTest, AGifThatBreaksOffAfterItsFirstFramePlaysAsFarAsItGoes) {
    Bytes withoutTrailer = CountingGif(), cutInItsLastFrame = CountingGif();
    // The last byte of a GIF is its trailer. A file without it still holds its four frames
    // complete.
    withoutTrailer.pop_back();
    // Five bytes less also damage the data of the fourth frame, so the first three loop.
    cutInItsLastFrame.resize(cutInItsLastFrame.size() - 5);
    AddAsset("no trailer", withoutTrailer);
    AddAsset("cut", cutInItsLastFrame);
    game.AddObject("Gif").Gif("no trailer");
    game.AddObject("Cut").Gif("cut");
    Play();
    std::vector<int> whole, cut;
    // Both GIFs are read after the same frames; Watch would advance the game for just one of them.
    for (int step = 0; step < 6; ++step) {
        RunFrames(3);
        whole.push_back(Frame());
        cut.push_back(FrameOf(SceneObject("Cut")));
    }
    EXPECT_THAT(whole, ElementsAre(0, 1, 2, 3, 0, 1));
    EXPECT_THAT(cut, ElementsAre(0, 1, 2, 0, 1, 2));
}

TEST_F(ImagesTest, RulesSteerAGif) {
    game.AddObject("Gif").Gif("count", 0, {{"Loop", false}});
    Play();
    EXPECT_THAT(Watch(6), ElementsAre(0, 1, 2, 3, 3, 3));

    Call("Gif", "Gif", "SetActive", false);
    RunFrame();
    // The share of the four frames is rounded down: 12.5 per cent is 0.5 and gives frame 0, 75 per
    // cent gives 3. A negative share counts as 0. The GIF is inactive, so it stays where it is
    // put.
    for (const auto& [percent, frame] : {std::pair(50.0f, 2), {12.5f, 0}, {75.0f, 3}, {-20.0f, 0}}) {
        Call("Gif", "Gif", "SetFrame", percent);
        EXPECT_THAT(Watch(1), ElementsAre(frame));
    }

    Call("Gif", "Gif", "SetActive", true);
    Call("Gif", "Gif", "SetMultiplierAnimationSpeed", 5.0f);
    // The speed is capped below the 5 asked for. Taking 3 away then leaves the GIF standing at
    // frame 2, whereas 5 - 3 = 2 would have carried it on to frame 3.
    EXPECT_THAT(Watch(3, 2), ElementsAre(0, 1, 2));
    Call("Gif", "Gif", "ChangeMultiplierAnimationSpeed", -3.0f);
    EXPECT_THAT(Watch(2), ElementsAre(2, 2));
}

TEST_F(ImagesTest, AReusedCloneOfAGifSharesItsFramesAndHeedsActive) {
    game.AddObject("Gif").Gif("count", 0, {{"Active", false}});
    AllowCloning("Gif");
    Play();
    const WSceneObject& clone = ReusedClone("Gif");
    // Equal sprites mean that the frames are shared and not decoded again for the clone; yet each
    // object keeps its own place in them.
    EXPECT_EQ(Renderer(clone).GetSprite(), Renderer("Gif").GetSprite());
    clone.GetBehaviorByName("Gif")->InvokeMethod("SetActive", true);
    RunFrames(6);
    EXPECT_EQ(FrameOf(clone), 1);
    EXPECT_EQ(Frame(), 0);
}

TEST_F(ImagesTest, AGifThatChangesItsAssetLeavesTheOldFramesToOthers) {
    AddAsset("other", CountingGif(100));
    game.AddObject("Gif").Gif("count");
    game.AddObject("Changed").Gif("count");
    game.AddAsset("Gif", "other");
    Play();
    BehaviorOf("Changed", "Gif").SetProperty("GifUUID", "other");
    RunFrames(6);
    // The GIF that kept the old asset still plays it, so changing the other one has not released
    // the shared frames.
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(FrameOf(SceneObject("Changed")), 101);
}

TEST_F(ImagesTest, APlayerRefusesWhatHoldsNoFrame) {
    Bytes cutOff = CountingGif();
    // Forty bytes end before the pixel data of the first frame.
    cutOff.resize(40);
    for (const Bytes& file : {host.assets["wide"], cutOff, Bytes()}) {
        auto& player = Node::Create("Player").AddComponent<ZBGifPlayer>();
        player.LoadFromBytes(file);
        player.Play();
        // Playing and seeking must cope with a player that has no frames to choose from.
        player.SetFrame(50);
        RunFrame();
        EXPECT_EQ(player.State(), ZBPlayingGifState::Error);
    }
    EXPECT_THAT(Logged(LogLevel::Warning), ::testing::Each(::testing::HasSubstr("Error loading gif")));

    // A player that was never given a file must also take these calls, and without adding to the
    // log.
    const auto notes = Logged(LogLevel::Info).size();
    auto& empty = Node::Create("Empty").AddComponent<ZBGifPlayer>();
    empty.SetState(ZBPlayingGifState::Stopped);
    empty.SetFrame(50);
    EXPECT_EQ(Logged(LogLevel::Info).size(), notes);
}

TEST_F(ImagesTest, APlayerWithoutAnAssetIdRewritesOneTexture) {
    Node& node = Node::Create("Player");
    const auto& image = node.AddComponent<RawImage>();
    auto& player = node.AddComponent<ZBGifPlayer>();
    // Set before loading, since it decides what happens once the file is in.
    player.PlayAfterLoad = true;
    player.LoadFromBytes(CountingGif());
    const TexturePtr first = image.GetTexture();
    RunFrames(8);
    EXPECT_EQ(image.GetTexture(), first);
    // Eight game frames at three each lead to frame 2, written into the texture that was there
    // from the start.
    EXPECT_EQ(first->At(0, 0).r, 2);
}

TEST_F(ImagesTest, ATextureScrollsAlsoOnAClone) {
    game.AddObject("Sky").Sprite("wide").With("WScrollableTexture", "Scrollable Texture",
                                              {{"ScrollSpeed", 1.0}, {"ScrollDirection", 90.0}});
    AllowCloning("Sky");
    Play();
    const WSceneObject& clone = ReusedClone("Sky");
    RunFrames(5);
    // The difference is measured, because the clone has already scrolled by an amount that does
    // not matter here.
    const Vec2 before = Renderer(clone).UvOffset();
    RunFrames(15);
    // Fifteen frames are half a second, so speed 1 moves the texture by half its size; direction
    // 90 lowers the offset in y.
    EXPECT_THAT(Renderer(clone).UvOffset() - before, Near({0, -0.5f}));

    Call("Sky", "Scrollable Texture", "StopScroll");
    RunFrame();
    EXPECT_EQ(Renderer("Sky").UvOffset(), Vec2(0));
    Stop();
    RunFrame();
    EXPECT_EQ(Renderer("Sky").UvOffset(), Vec2(0));
    Run();
    RunFrames(3);
    // The halt ordered in the first run is forgotten in the next, where three frames scroll by a
    // tenth.
    EXPECT_THAT(Renderer("Sky").UvOffset(), Near({0, -0.1f}));
}

TEST_F(ImagesTest, ATrailFollowsItsObjectButNotItsJumpsBetweenRuns) {
    game.AddObject("Comet").Sprite("wide", 7).With("WTrailEffectBehavior", "Trail Effect",
                                                   {{"Length", 200.0}, {"Start Width", 30.0}});
    game.Always(On("Comet").Call("MoveRight", 0.1));
    AllowCloning("Comet");
    Play(10);
    // A Ref notices when its component is destroyed, which the last check relies on; a plain
    // reference could not be tested.
    const Ref trail = SceneObject("Comet").GetNode().GetComponentInChildren<TrailRenderer>();
    EXPECT_EQ(trail->PointCount(), 10);
    // A length of 200 becomes 2 seconds, and a start width of 30 becomes 3.
    EXPECT_FLOAT_EQ(trail->Lifetime(), 2);
    EXPECT_FLOAT_EQ(trail->StartWidth(), 3);
    EXPECT_EQ(trail->SortingOrder(), 7);
    // The single point shows that a clone taken again does not draw a streak from where it was
    // last used.
    EXPECT_EQ(ReusedClone("Comet").GetNode().GetComponentInChildren<TrailRenderer>()->PointCount(), 1);

    Stop();
    RunFrame();
    // Stop returns the object to its start. Had the old points been kept, the trail would stretch
    // across that jump.
    EXPECT_EQ(trail->PointCount(), 1);
    SceneObject("Comet").RemoveBehavior("Trail Effect");
    RunFrame();
    EXPECT_FALSE(trail);
}

}  // namespace
}  // namespace zelto
