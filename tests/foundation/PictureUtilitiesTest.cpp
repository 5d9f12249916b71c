#include "foundation/Extensions.h"
#include "foundation/Texture2DExtensions.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using testing::ElementsAre;

using PictureUtilitiesTest = RuntimeTest;

/// A picture whose red channel counts its pixels in tens, from the bottom left.
TexturePtr Numbered(int width, int height) {
    TexturePtr picture = Texture::Create(width, height);
    std::uint8_t red = 0;
    for (Pixel& pixel : picture->EditPixels()) pixel = {std::exchange(red, red + 10), 0, 0, 255};
    return picture;
}

std::vector<int> Reds(const TexturePtr& picture) {
    std::vector<int> reds;
    for (const Pixel pixel : picture->Pixels()) reds.push_back(pixel.r);
    return reds;
}

TEST_F(PictureUtilitiesTest, TurnsAndMirrorsPicturesOfAnyShape) {
    const TexturePtr picture = Numbered(3, 2);
    EXPECT_THAT(Reds(Extensions::Rotate(*picture, true)), ElementsAre(20, 50, 10, 40, 0, 30));
    EXPECT_THAT(Reds(Extensions::Rotate(*picture, false)), ElementsAre(30, 0, 40, 10, 50, 20));
    EXPECT_THAT(Reds(Extensions::FlipTexture(*picture, true)), ElementsAre(30, 40, 50, 0, 10, 20));
    EXPECT_THAT(Reds(Extensions::FlipTexture(*picture, false)), ElementsAre(20, 10, 0, 50, 40, 30));
}

TEST_F(PictureUtilitiesTest, CropKeepsTheMiddleAndBlendsWhenItEnlarges) {
    EXPECT_THAT(Reds(Texture2DExtensions::Crop(*Numbered(6, 4), 2, 2)), ElementsAre(10, 30, 130, 150));
    EXPECT_THAT(Reds(Texture2DExtensions::Crop(*Numbered(1, 3), 1, 1)), ElementsAre(10));

    const TexturePtr enlarged = Texture2DExtensions::Crop(*Numbered(2, 2), 4, 4);
    EXPECT_EQ(enlarged->At(1, 1), (Pixel{15, 0, 0, 255}));
    EXPECT_EQ(enlarged->At(3, 3), (Pixel{30, 0, 0, 255}));
}

TEST_F(PictureUtilitiesTest, AThumbnailKeepsTheMiddleAndAveragesWhatItShrinks) {
    // Stripes a pixel wide in the middle square, red beyond it. Sampling every fourth pixel would see one colour.
    const TexturePtr picture = Texture::Create(512, 256, {255, 0, 0, 255});
    for (int y = 0; y < 256; ++y) {
        for (int x = 128; x < 384; ++x) picture->Set(x, y, x % 2 ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255});
    }
    const TexturePtr thumbnail = Texture2DExtensions::Thumbnail(*picture, 64);
    ASSERT_EQ(thumbnail->Size(), Vec2(64, 64));
    for (int y = 0; y < 64; ++y) {
        // The outermost columns take a little of the red next to the square.
        for (int x = 1; x < 63; ++x) ASSERT_EQ(thumbnail->At(x, y), (Pixel{128, 128, 128, 255})) << x << "," << y;
        for (const int x : {0, 63}) ASSERT_GT(thumbnail->At(x, y).g, 96) << x << "," << y;
    }
}

}  // namespace
}  // namespace zelto
