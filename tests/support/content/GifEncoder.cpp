/*
 * Builds a GIF in memory with giflib, which hands each run of bytes to `Append`. The version and
 * the screen come first, then the loop extension, then each image after its optional control
 * block, and closing the file completes the bytes.
 */
#include "support/content/GifEncoder.h"

#include <gif_lib.h>

#include <memory>

namespace zelto {
namespace {

using ColorMap = std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)>;

// Gives null for an empty palette, which the library takes as no colour map. A colour such as
// 0xFF8000 splits into 255, 128 and 0.
ColorMap MakeColorMap(const std::vector<std::uint32_t>& palette) {
    std::vector<GifColorType> colors;
    for (const std::uint32_t rgb : palette)
        colors.push_back({GifByteType(rgb >> 16), GifByteType(rgb >> 8), GifByteType(rgb)});
    return {colors.empty() ? nullptr : GifMakeMapObject(static_cast<int>(colors.size()), colors.data()),
            GifFreeMapObject};
}

// `UserData` is the pointer that was given to `EGifOpen`. The library takes a count other than
// `size` as a failed write.
int Append(GifFileType* gif, const GifByteType* data, int size) {
    Bytes& bytes = *static_cast<Bytes*>(gif->UserData);
    bytes.insert(bytes.end(), data, data + size);
    return size;
}

// In this well-known extension, a loop count of zero means repeating without end.
void PutLoopCount(GifFileType* gif) {
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
    EGifPutExtensionBlock(gif, 3, "\1\0\0");
    EGifPutExtensionTrailer(gif);
}

// Taken by value, because `EGifPutLine` wants pixels that it may change.
void PutImage(GifFileType* gif, GifImage image) {
    if (image.control) {
        const GraphicsControlBlock block{image.control->disposal, false, image.control->delay,
                                         image.control->transparentIndex};
        GifByteType bytes[4];
        // The control block applies to the image that follows it, so it has to be written before
        // the image's description.
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(EGifGCBToExtension(&block, bytes)), bytes);
    }
    const auto [x, y, width, height] = image.area;
    EGifPutImageDesc(gif, x, y, width, height, image.interlaced, MakeColorMap(image.palette).get());
    // All rows go out in one call, so `indices` must hold at least width times height entries,
    // already in interlaced order if the image is interlaced.
    EGifPutLine(gif, image.indices.data(), width * height);
    // The library would leak its copy of the palette at the next image.
    GifFreeMapObject(std::exchange(gif->Image.ColorMap, nullptr));
}

}  // namespace

Bytes EncodeGif(const GifFile& file) {
    Bytes bytes;
    GifFileType* gif = EGifOpen(&bytes, Append, nullptr);
    // Must come before the screen description, which writes the version; the extensions belong to
    // GIF89.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, file.width, file.height, 8, file.backgroundIndex, MakeColorMap(file.palette).get());
    PutLoopCount(gif);
    for (const GifImage& image : file.images) PutImage(gif, image);
    // Writes the end mark, so the bytes are whole only after this.
    EGifCloseFile(gif, nullptr);
    return bytes;
}

}  // namespace zelto
