/*
 * Checks the GIF decoder against files from a separate test encoder and against images whose LZW
 * codes are written by hand. Decoded frames are turned into short strings of colour letters, so an
 * expected picture can be read in the test itself. Files are read in two steps, first the header
 * and then the frames, and the decoder is handed back even after an error so that its status and
 * the frames it kept can be examined.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/gif/ZBGifDecoder.h"
#include "platform/core/Random.h"
#include "support/content/GifEncoder.h"

namespace zelto {
namespace {

using testing::ElementsAre;
using ZeltoBuilder::ZBGifDecoder;
using Status = ZBGifDecoder::Status;

// Indices 0 to 3 show as R, G, B and W in the picture strings.
const std::vector<std::uint32_t> kPalette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

ZBGifDecoder Decode(const Bytes& file) {
    ZBGifDecoder decoder;
    decoder.ReadGif(file);
    decoder.ReadFrames();
    return decoder;
}

/// Each frame as letters for its colours ("." for none), top row first, with "/" between rows.
std::vector<std::string> Pictures(const ZBGifDecoder& decoder) {
    std::vector<std::string> pictures;
    for (const auto& frame : decoder.Frames()) {
        std::string& picture = pictures.emplace_back();
        // The decoder stores the bottom row first, so the rows are walked backwards to put the top
        // one first.
        for (int row = decoder.GetFrameHeight() - 1; row >= 0; --row) {
            for (int column = 0; column < decoder.GetFrameWidth(); ++column) {
                const std::uint8_t* pixel = &frame.Image[4 * (row * decoder.GetFrameWidth() + column)];
                // The low bits of red, green and blue make a number from 0 to 7. Yellow (255, 255,
                // 0) gives 1 + 2 = 3, which is Y. This needs channels that are either 0 or 255.
                picture += pixel[3] == 0 ? '.' : "KRGYBMCW"[(pixel[0] & 1) | (pixel[1] & 2) | (pixel[2] & 4)];
            }
            if (row > 0) picture += '/';
        }
    }
    return pictures;
}

/// A file of `copies` images of one row, whose codes are given one by one with their widths in bits.
Bytes WithCodes(int width, const std::vector<std::pair<int, int>>& codes, std::uint8_t minimumCodeSize = 2,
                int copies = 1) {
    Bytes packed;
    int bit = 0;
    for (const auto& [code, size] : codes) {
        // Codes are packed from the lowest bit up and may cross bytes. Codes 4 and 1 of three bits
        // give 0x0C; a third one fills bits 6 and 7 and continues in bit 0 of the next byte.
        for (int i = 0; i < size; ++i, ++bit) {
            if (bit % 8 == 0) packed.push_back(0);
            packed.back() |= (code >> i & 1) << bit % 8;
        }
    }
    Bytes file = EncodeGif({width, 1, kPalette});
    // Takes off the trailer of the empty file so that images can be appended; it is put back at
    // the end.
    file.pop_back();
    for (int copy = 0; copy < copies; ++copy) {
        file.insert(file.end(),
                    {',', 0, 0, 0, 0, std::uint8_t(width), std::uint8_t(width >> 8), 1, 0, 0, minimumCodeSize});
        // Each byte gets a block of its own, so codes also run across block borders. The zero
        // after the loop ends the image data.
        for (const std::uint8_t byte : packed) file.insert(file.end(), {1, byte});
        file.push_back(0);
    }
    file.push_back(';');
    return file;
}

TEST(GifDecoder, GivesRgbaBytesBottomRowFirst) {
    const auto decoder = Decode(EncodeGif({1, 2, kPalette, {{{0, 0, 1, 2}, {0, 1}, GifControl{.delay = 7}}}}));
    ASSERT_EQ(decoder.GetAmountFrames(), 1);
    // The top pixel is red and the bottom one green, so green comes first in memory.
    EXPECT_THAT(decoder.Frames()[0].Image, ElementsAre(0, 255, 0, 255, 255, 0, 0, 255));
    EXPECT_FLOAT_EQ(decoder.Frames()[0].Delay, 0.07f);
    EXPECT_TRUE(decoder.IsAllFramesRead());
}

TEST(GifDecoder, UndoesAnIndependentEncoder) {
    Random random(3);
    for (const int colors : {2, 4, 16, 256}) {
        for (const int longestRun : {1, 9, 5000}) {
            GifFile file{300, 100, {}, {{{0, 0, 300, 100}}}};
            // The index becomes the red channel, so comparing one byte per pixel is enough even
            // with 256 colours.
            for (int index = 0; index < colors; ++index) file.palette.push_back(index << 16);
            Bytes& indices = file.images[0].indices;
            while (indices.size() < 300 * 100) {
                // The last run may go past the 30000 pixels of the image; only the first 30000 are
                // compared.
                indices.insert(indices.end(), random.Range(1, longestRun + 1), std::uint8_t(random.Range(0, colors)));
            }
            const auto decoder = Decode(EncodeGif(file));
            ASSERT_EQ(decoder.GetAmountFrames(), 1);
            for (int pixel = 0; pixel < 300 * 100; ++pixel) {
                // Turns a top-down position into the bottom-up one: pixel 0 is in row 99 and
                // starts at byte 4 * 29700 = 118800.
                ASSERT_EQ(decoder.Frames()[0].Image[4 * ((99 - pixel / 300) * 300 + pixel % 300)], indices[pixel])
                    << colors << " colours, runs up to " << longestRun << ", pixel " << pixel;
            }
        }
    }
}

TEST(GifDecoder, EveryDisposalButOneClears) {
    // The first frame paints columns 0 and 1 red, the second columns 1 and 2 green. Disposal 1
    // keeps the red in column 0. The others clear it, to background colour 3 (white) if the second
    // frame has no transparent index, or to nothing if it has one. With index 1 transparent, the
    // green is not drawn at all.
    const std::tuple<int, int, const char*> cases[] = {{1, -1, "RGG"}, {0, -1, "WGG"}, {2, -1, "WGG"},
                                                       {3, -1, "WGG"}, {1, 1, "RR."},  {2, 1, "..."}};
    for (const auto& [disposal, transparentIndex, expected] : cases) {
        const GifImage first{{0, 0, 2, 1}, {0, 0}, GifControl{.disposal = disposal, .transparentIndex = 2}};
        const GifImage second{{1, 0, 2, 1}, {1, 1}, GifControl{.transparentIndex = transparentIndex}};
        Bytes file = EncodeGif({3, 1, kPalette, {first, second}, 3});
        EXPECT_THAT(Pictures(Decode(file)), ElementsAre("RR.", expected)) << "disposal " << disposal;
    }
}

TEST(GifDecoder, ControlValuesHoldAndLocalPalettesDoNot) {
    const GifImage first{{0, 0, 2, 1}, {0, 1}, GifControl{1, 5, 1}, false, {0xFFFF00, 0}};
    const auto decoder = Decode(EncodeGif({2, 1, kPalette, {first, {{0, 0, 2, 1}, {1, 0}}}}));
    // In the first frame index 0 is the local yellow and index 1 is transparent. The second has no
    // control block, so index 1 stays transparent and lets the yellow through, while index 0 is
    // the global red again.
    ASSERT_THAT(Pictures(decoder), ElementsAre("Y.", "YR"));
    EXPECT_FLOAT_EQ(decoder.Frames()[1].Delay, 0.05f);
}

TEST(GifDecoder, InterlacesAndClips) {
    // Stored as rows 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    const GifImage interlaced{{0, 0, 1, 10}, {0, 0, 0, 2, 2, 1, 3, 1, 3, 1}, {}, true};
    EXPECT_THAT(Pictures(Decode(EncodeGif({1, 10, kPalette, {interlaced}}))), ElementsAre("R/G/B/W/R/G/B/W/R/G"));
    const GifImage overhanging{{1, 1, 2, 2}, {1, 2, 2, 2}};
    const GifImage outside{{5, 0, 1, 1}, {2}};
    // Only the first pixel of the overhanging image falls on the canvas, at the bottom right. The
    // image at column 5 draws nothing but still counts as a frame.
    EXPECT_THAT(Pictures(Decode(EncodeGif({2, 2, kPalette, {overhanging, outside}}))), ElementsAre("../.G", "../.."));
}

TEST(GifDecoder, ABadOrMissingCodeEndsOnlyItsImage) {
    // With a minimum code size of 2, code 4 clears the table, 5 ends the image and 6 is the first
    // free entry. Pixels left without a code keep index 0, which is red.
    const std::pair<std::vector<std::pair<int, int>>, const char*> cases[] = {
        {{{4, 3}, {1, 3}, {7, 3}, {1, 3}}, "GRRR"},  // Beyond the table.
        {{{4, 3}, {6, 3}, {6, 3}, {1, 3}}, "RRRR"},  // No literal after a clear.
        {{{4, 3}, {2, 3}}, "BRRR"},                  // The data ends, and its terminator is no block.
    };
    for (const auto& [codes, expected] : cases) {
        // Two copies show that the image after a broken one is still found and decoded.
        const auto decoder = Decode(WithCodes(4, codes, 2, 2));
        EXPECT_THAT(Pictures(decoder), ElementsAre(expected, expected));
        EXPECT_TRUE(decoder.IsAllFramesRead());
    }
}

TEST(GifDecoder, GoesOnWithAFullTable) {
    std::vector<std::pair<int, int>> codes = {{4, 3}, {1, 3}};
    // Starts at 6, the first free entry, and widens the codes as the table grows: 3 bits for 6 and
    // 7, 4 bits from 8, and 12 at most.
    for (unsigned nextCode = 6; codes.size() <= 5000; ++nextCode) {
        codes.emplace_back(1, std::min<int>(std::bit_width(nextCode), 12));
    }
    // The last table entry stands for two green pixels. With the 5000 single ones before it that
    // makes 5002.
    codes.emplace_back(4095, 12);
    EXPECT_THAT(Pictures(Decode(WithCodes(5002, codes))), ElementsAre(std::string(5002, 'G')));
}

TEST(GifDecoder, AFileCutAnywhereIsAnErrorThatKeepsTheFramesBefore) {
    const GifImage image{{0, 0, 2, 1}, {0, 1}, GifControl{}, false, kPalette};
    const Bytes whole = EncodeGif({2, 1, kPalette, {image, image}});
    // Less the trailer, this is where the first image ends in the longer file as well.
    const std::size_t firstEnd = EncodeGif({2, 1, kPalette, {image}}).size() - 1;
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const auto decoder = Decode({whole.begin(), whole.begin() + size});
        EXPECT_TRUE(decoder.Error() && !decoder.IsAllFramesRead()) << size;
        // A cut at or after the end of the first image keeps one frame. Both are kept when just
        // the trailer is lost, yet that is still an error.
        EXPECT_EQ(decoder.GetAmountFrames(), (size >= firstEnd) + (size == whole.size() - 1)) << size;
    }
}

TEST(GifDecoder, RefusesMalformedAndOversizedFiles) {
    const Bytes good = WithCodes(1, {{1, 3}});
    const auto patched = [&](std::size_t offset, Bytes bytes) {
        Bytes file = good;
        std::ranges::copy(bytes, file.begin() + offset);
        return file;
    };
    // The first comma is the image separator. The image's width and height start five bytes after
    // it.
    const std::size_t image = AsText(good).find(',');
    // Clears the flags byte that announces the palette, then cuts out its four colours of three
    // bytes each.
    Bytes withoutPalette = patched(10, {0});
    withoutPalette.erase(withoutPalette.begin() + 13, withoutPalette.begin() + 25);

    // The version after the signature is not checked.
    EXPECT_FALSE(Decode(patched(3, {'x', 'y', 'z'})).Error());
    // In turn: a wrong signature, a huge canvas, a huge image, an unknown block, a code size that
    // is too large, and no palette at all.
    for (const Bytes& file :
         {patched(0, {0x89, 'P', 'N'}), patched(6, Bytes(4, 255)), patched(image + 5, Bytes(4, 255)),
          patched(image, {7}), WithCodes(1, {{1, 13}}, 12), withoutPalette}) {
        const auto decoder = Decode(file);
        EXPECT_TRUE(decoder.Error());
        EXPECT_EQ(decoder.GetAmountFrames(), 0);
    }
    EXPECT_EQ(ZBGifDecoder().ReadGif(std::nullopt), Status::Error);
}

TEST(GifDecoder, FramesCountTowardsTheMemoryLimit) {
    // A canvas of 1024 by 1024 takes 4 MiB per frame, so 63 frames make 252 MiB and 64 reach 256.
    // The canvas counts, not the single pixel drawn, and skipped frames count too.
    for (const int frames : {63, 64}) {
        ZBGifDecoder decoder;
        decoder.ReadGif(EncodeGif({1024, 1024, kPalette, std::vector(frames, GifImage{{0, 0, 1, 1}, {0}})}));
        decoder.SkipFrames();
        EXPECT_EQ(decoder.GetStatus(), frames == 64 ? Status::TooLarge : Status::Ok);
    }
}

TEST(GifDecoder, ANewFileStartsOnABlankCanvas) {
    // Leaves a green canvas, a disposal that keeps it and index 2 as transparent. Had any of it
    // survived, the blue pixel of the next file, which has index 2, would be missing, or the frame
    // after it would still show the blue.
    auto decoder = Decode(EncodeGif({1, 1, kPalette, {{{0, 0, 1, 1}, {1}, GifControl{1, 9, 2}}}}));
    ASSERT_EQ(decoder.ReadGif(EncodeGif({3, 1, kPalette, {{{2, 0, 1, 1}, {2}}, {{1, 0, 1, 1}, {3}}}})), Status::Ok);
    decoder.ReadOneFrame();
    EXPECT_THAT(Pictures(decoder), ElementsAre("..B"));
    ASSERT_EQ(decoder.ResetGif(), Status::Ok);
    decoder.ReadFrames();
    // After the reset the first frame is read again and is not listed twice.
    EXPECT_THAT(Pictures(decoder), ElementsAre("..B", ".W."));
}

}  // namespace
}  // namespace zelto
