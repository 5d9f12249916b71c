/*
 * Times ZBGifDecoder and giflib on the same generated animations. Animation draws and encodes a
 * file before the timed loop, so only decoding is measured. Both loops start afresh in every pass
 * and check the frame count, so that missing frames are reported as an error and not as a fast
 * result.
 */
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include "content/gif/ZBGifDecoder.h"
#include "platform/core/Random.h"
#include "support/content/GifEncoder.h"

namespace zelto {
namespace {

constexpr int kSide = 512;
constexpr int kFrames = 60;

enum class Art { Flat, Noisy };

/// Wide rings that drift from frame to frame; the noisy kind has a heavy grain on top.
Bytes Animation(Art art) {
    Random random(1);
    GifFile file{kSide, kSide};
    // The mask keeps 24 bits: index 255 gives 0x010201FB, which is cut to 0x0201FB.
    for (std::uint32_t index = 0; index < 256; ++index) file.palette.push_back(index * 0x010305 & 0xFFFFFF);
    for (int frame = 0; frame < kFrames; ++frame) {
        GifImage image{{0, 0, kSide, kSide}, {}, GifControl{.disposal = 1, .delay = 3}};
        for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
            // The largest distance, about 598 in frame 0, gives ring 14, so 16 * 14 = 224 leaves
            // 31 for the grain within a byte.
            const int ring = static_cast<int>(std::hypot(pixel % kSide - 4 * frame, pixel / kSide - 200) / 40);
            image.indices.push_back(
                static_cast<std::uint8_t>(16 * ring + (art == Art::Noisy ? random.Range(0, 32) : 0)));
        }
        file.images.push_back(std::move(image));
    }
    return EncodeGif(file);
}

void Ours(benchmark::State& state, Art art) {
    const Bytes file = Animation(art);
    for (auto _ : state) {
        ZeltoBuilder::ZBGifDecoder decoder;
        decoder.ReadGif(file);
        decoder.ReadFrames();
        if (decoder.GetAmountFrames() != kFrames) state.SkipWithError("Frames are missing");
    }
}

// Hands giflib the next bytes and shortens the caller's view by as many, so the view must outlive
// the open file. Near the end of the data it returns less than was asked for.
int ReadFromView(GifFileType* gif, GifByteType* target, int size) {
    ByteView& rest = *static_cast<ByteView*>(gif->UserData);
    const std::size_t count = std::min<std::size_t>(size, rest.size());
    std::copy_n(rest.begin(), count, target);
    rest = rest.subspan(count);
    return static_cast<int>(count);
}

/// Does the least that gives the same frames for these files: no disposal, no transparency, no canvas.
void Giflib(benchmark::State& state, Art art) {
    const Bytes file = Animation(art);
    for (auto _ : state) {
        ByteView rest = file;
        GifFileType* gif = DGifOpen(&rest, ReadFromView, nullptr);
        if (DGifSlurp(gif) != GIF_OK || gif->ImageCount != kFrames) state.SkipWithError("Frames are missing");
        GifColorTable colors{};
        for (int index = 0; index < gif->SColorMap->ColorCount; ++index) {
            const auto [red, green, blue] = gif->SColorMap->Colors[index];
            // Red goes into the lowest byte and alpha is full: 1, 2, 3 becomes 0xFF030201.
            colors[index] = red | green << 8 | blue << 16 | 0xFF000000;
        }
        std::vector<std::unique_ptr<std::uint32_t[]>> frames;
        for (const SavedImage& image : std::span(gif->SavedImages, gif->ImageCount)) {
            auto& frame = frames.emplace_back(std::make_unique_for_overwrite<std::uint32_t[]>(kSide * kSide));
            // Rows are stored bottom up: row 0 of the picture starts at 511 * 512 = 261632.
            for (int row = 0; row < kSide; ++row) {
                std::ranges::transform(std::span(image.RasterBits + row * kSide, kSide),
                                       &frame[(kSide - 1 - row) * kSide],
                                       [&](GifByteType index) { return colors[index]; });
            }
            benchmark::DoNotOptimize(frame.get());
        }
        // This frees the images and the color map, so it comes after the last copy.
        DGifCloseFile(gif, nullptr);
    }
}

BENCHMARK_CAPTURE(Ours, flat, Art::Flat)->Name("gif/ours/flat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Giflib, flat, Art::Flat)->Name("gif/giflib/flat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, noisy, Art::Noisy)->Name("gif/ours/noisy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Giflib, noisy, Art::Noisy)->Name("gif/giflib/noisy")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelto
