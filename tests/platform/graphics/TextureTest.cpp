/*
 * Checks that pictures survive encoding, decoding and scaling, and that bad input is refused. Rows
 * run from the bottom up in a Texture, unlike in the SDL surface used to make the JPEG.
 * Undecodable bytes give an empty result, while an impossible size passed to Create throws. The
 * last test asks a vector sprite for textures of several sizes.
 */
#include "platform/graphics/Texture.h"

#include <SDL_image.h>

#include "platform/graphics/Sprite.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kFaintBlue{0, 0, 255, 40};

/// White above, black below.
std::string Jpeg() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 24, SDL_PIXELFORMAT_RGB24);
    const SDL_Rect upperHalf{0, 0, 24, 8};
    SDL_FillRect(surface, &upperHalf, 0xFFFFFF);
    // Room enough for so small a picture; it is cut to the written length afterwards.
    std::string bytes(4096, 0);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SaveJPG_RW(surface, stream, 0, 95);
    // The position tells how much was written and has to be read before the stream is closed.
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return bytes;
}

TEST(TextureTest, PngKeepsEveryPixel) {
    const auto texture = Texture::Create(3, 2, kRed);
    texture->Set(2, 0, kFaintBlue);
    const auto decoded = Texture::Decode(texture->EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), Vec2(3, 2));
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), texture->Pixels()));
}

TEST(TextureTest, JpegIsDecodedBottomRowFirst) {
    const auto decoded = Texture::Decode(Jpeg());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), Vec2(24, 16));
    EXPECT_LT(decoded->At(5, 0).r, 10);
    EXPECT_GT(decoded->At(5, 15).r, 245);
}

TEST(TextureTest, RefusesWhatIsNoPictureOrTooLarge) {
    const std::string png = Texture::Create(8, 8, kRed)->EncodePng();
    std::string hugePng = png, hugeJpeg = Jpeg();
    // A PNG holds its width in bytes 16 to 19, highest first, so this turns 8 into 8,323,080.
    hugePng[17] = '\x7F';
    // The marker, a two-byte length and a one-byte precision come before height and width, hence
    // 5. Both become 32,767.
    hugeJpeg.replace(hugeJpeg.find("\xFF\xC0") + 5, 4, "\x7F\xFF\x7F\xFF");
    for (const std::string& bytes : {std::string(), std::string("<svg width='4' height='4'/>"), png.substr(0, 20),
                                     hugePng, hugeJpeg, Jpeg().substr(0, 30)}) {
        EXPECT_FALSE(Texture::Decode(bytes));
    }
    EXPECT_THROW(Texture::Create(0, 4), std::invalid_argument);
}

TEST(TextureTest, ShrinkingAveragesAndClearPixelsLendNoColour) {
    // Colour is weighted by alpha: the clear green half lowers alpha to about 128 but leaves red
    // at 255. A plain mean would give a muddy 128 of each.
    const auto checks = Texture::Create(16, 16, {0, 255, 0, 0});
    for (int i = 0; i < 16 * 16; ++i) {
        if ((i % 16 + i / 16) % 2) checks->Set(i % 16, i / 16, kRed);
    }
    const Pixel middle = checks->Resized(4, 4)->At(2, 2);
    EXPECT_EQ(middle.r, 255);
    EXPECT_EQ(middle.g, 0);
    EXPECT_NEAR(middle.a, 128, 2);
}

TEST(SpriteTest, VectorArtIsRasterisedOnceAtTheSizeShown) {
    const auto sprite =
        Sprite::FromSvg(R"(<svg width="20" height="10"><rect width="20" height="10" fill="red"/></svg>)");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->PixelSize(), Vec2(20, 10));
    const TexturePtr large = sprite->TextureFor({160, 80});
    EXPECT_EQ(large->Size(), Vec2(160, 80));
    EXPECT_EQ(large->At(159, 79), kRed);
    // A slightly smaller request gets the very same texture back instead of a new one.
    EXPECT_EQ(sprite->TextureFor({155, 77}), large);
    // Even an endless size is held to the largest side allowed.
    EXPECT_LE(sprite->TextureFor(Vec2(INFINITY))->Width(), Texture::kMaxSide);
}

}  // namespace
}  // namespace zelto
