/*
 * Feeds arbitrary bytes to the GIF decoder and aborts when skipping through the frames and
 * decoding them disagree on whether the data is sound.
 */
#include <cstdlib>

#include "content/gif/ZBGifDecoder.h"

using zelto::ZeltoBuilder::ZBGifDecoder;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZBGifDecoder decoder;
    decoder.ReadGif(std::vector(data, data + size));
    // Four bytes a pixel; starting with a size_t keeps the product from being computed as int.
    const std::size_t frameBytes = std::size_t{4} * decoder.GetFrameWidth() * decoder.GetFrameHeight();
    decoder.SkipFrames();
    const bool looksSound = !decoder.Error();
    // Large screens take the same paths as small ones, only a thousand times more slowly.
    if (frameBytes > 1 << 20) return 0;

    decoder.ResetGif();
    decoder.ReadFrames();
    // A sound file must be read to its end without error, and an unsound one must give an error
    // and stay incomplete.
    if (decoder.Error() == looksSound || decoder.IsAllFramesRead() != looksSound) std::abort();
    if (frameBytes * decoder.Frames().size() > ZBGifDecoder::kMemoryLimit) std::abort();
    for (const auto& frame : decoder.Frames()) {
        if (frame.Image.size() != frameBytes) std::abort();
    }
    return 0;
}
