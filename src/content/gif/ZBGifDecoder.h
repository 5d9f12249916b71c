#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "content/gif/GifCanvas.h"
#include "content/gif/LzwDecoder.h"
#include "platform/core/Bytes.h"

namespace zelto::ZeltoBuilder {

struct ZBGifFrame {
    /// The whole screen as RGBA bytes, bottom row first.
    Bytes Image;
    /// In seconds.
    float Delay = 0;
};

/// Turns a GIF file into full frames: `ReadGif` once, then `ReadOneFrame` or `ReadFrames`. Bad input never throws; it
/// sets `FormatError`, and the frames before it stay. One thread at a time, but any thread.
///
/// The art of stored games relies on these departures from the format: every disposal method but 1 clears the image's
/// rectangle, the values of a control extension hold until the next one, and the loop count is ignored.
class ZBGifDecoder {
public:
    enum class Status { Ok, FormatError, TooLarge, Error };

    /// A file whose canvas and frames would take more bytes than this is `TooLarge`.
    static constexpr std::uint64_t kMemoryLimit = 256 << 20;

    /// Starts a file, forgetting the one before, and reads up to its global colour table. `Error` without a file.
    Status ReadGif(std::optional<Bytes> file);
    /// Reads on until a frame is added, the file ends or an error is met.
    void ReadOneFrame();
    /// Reads on until the file ends or an error is met.
    void ReadFrames();
    /// As `ReadFrames`, but only checks that the rest of the file is whole and within the limit, which is far cheaper.
    void SkipFrames();
    /// Starts the same file again.
    Status ResetGif() { return ReadGif(std::move(stream)); }
    /// Lets go of the file; the frames stay.
    void Close();
    /// Remembers the current image as the one to dispose of before the next is drawn.
    void ResetFrame();

    const std::vector<ZBGifFrame>& Frames() const { return frames; }
    int GetAmountFrames() const { return static_cast<int>(frames.size()); }
    /// True once the file's trailer has been read.
    bool IsAllFramesRead() const { return allFramesRead; }
    bool Error() const { return status != Status::Ok; }
    Status GetStatus() const { return status; }

    int GetFrameWidth() const { return width; }
    int GetFrameHeight() const { return height; }
    int GetCountOfRepeat() const { return 1; }
    int DisposeMethod() const { return disposeMethod; }
    int LastDisposeMethod() const { return lastDisposeMethod; }
    bool Transparency() const { return transparent; }
    const std::optional<Bytes>& Stream() const { return stream; }

private:
    /// The readers set `FormatError` at the end of the file, and after any error answer nothing or zero.
    ByteView ReadBytes(std::size_t count);
    int ReadByte();
    int ReadShort();
    ByteView ReadSubBlocks();
    std::optional<GifColorTable> ReadColorTable(int flags);

    void ReadHeader();
    void ReadExtension();
    /// Reads blocks up to the next image; false at the trailer or an error.
    bool FindImage();
    void ReadImage(bool decode);
    bool ChargeForImage();
    void AddFrame(ByteView indices, bool interlaced, GifColorTable colors);

    std::optional<Bytes> stream;
    std::size_t position = 0;
    Status status = Status::Ok;
    std::vector<ZBGifFrame> frames;
    bool allFramesRead = false;
    std::uint64_t memoryCharged = 0;

    int width = 0;
    int height = 0;
    std::optional<GifColorTable> globalColorTable;
    int backgroundColorIndex = 0;
    std::uint32_t backgroundColor = 0;

    int disposeMethod = 0;
    bool transparent = false;
    int transparentColorIndex = 0;
    float delay = 0;

    GifArea area;
    GifArea lastArea;
    int lastDisposeMethod = 0;

    Bytes blockData;
    LzwDecoder lzw;
    std::optional<GifCanvas> canvas;
};

}  // namespace zelto::ZeltoBuilder
