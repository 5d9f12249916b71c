/*
 * Walks the blocks of a GIF in file order and turns each image into a snapshot of the whole
 * screen. `FindImage` stops just behind an image separator, and `ReadImage` then consumes that
 * image up to the next block. An error stays set, so the readers need no check after each call and
 * the loops end by themselves. Control values, canvas and memory charge carry over from image to
 * image, so none can be decoded out of turn.
 */
#include "content/gif/ZBGifDecoder.h"

#include <algorithm>
#include <string_view>

namespace zelto::ZeltoBuilder {
namespace {

constexpr std::string_view kSignature = "GIF";
constexpr std::size_t kVersionLength = 3;

constexpr int kPadding = 0x00;
constexpr int kExtension = 0x21;
constexpr int kImageSeparator = 0x2C;
constexpr int kTrailer = 0x3B;
constexpr int kGraphicControlLabel = 0xF9;

constexpr int kColorTableFlag = 0x80;
constexpr int kInterlaceFlag = 0x40;
constexpr int kDoNotDispose = 1;
constexpr std::uint32_t kOpaque = 0xFF000000;

/// What even the smallest frame is taken to cost, which bounds their number.
constexpr std::uint64_t kLeastFrameCost = 1024;

}  // namespace

ZBGifDecoder::Status ZBGifDecoder::ReadGif(std::optional<Bytes> file) {
    *this = {};
    // `ResetGif` passes the decoder's own stream, which survives the reset above because the
    // parameter already holds it.
    stream = std::move(file);
    if (!stream) return status = Status::Error;
    ReadHeader();
    return status;
}

void ZBGifDecoder::ReadOneFrame() {
    if (FindImage()) ReadImage(true);
}

void ZBGifDecoder::ReadFrames() {
    while (FindImage()) ReadImage(true);
}

void ZBGifDecoder::SkipFrames() {
    while (FindImage()) ReadImage(false);
}

void ZBGifDecoder::Close() {
    // After this, `ResetGif` answers `Error`, and reading on before the trailer ends in
    // `FormatError`.
    stream.reset();
}

void ZBGifDecoder::ResetFrame() {
    lastArea = area;
    lastDisposeMethod = disposeMethod;
}

ByteView ZBGifDecoder::ReadBytes(std::size_t count) {
    if (Error()) return {};
    // Subtracting cannot wrap, as the position never passes the size.
    if (!stream || count > stream->size() - position) {
        status = Status::FormatError;
        return {};
    }
    position += count;
    return {stream->data() + position - count, count};
}

int ZBGifDecoder::ReadByte() {
    const auto bytes = ReadBytes(1);
    return bytes.empty() ? 0 : bytes[0];
}

int ZBGifDecoder::ReadShort() {
    // A separate statement, because the operands of `|` have no fixed order. The bytes 0x2C, 0x01
    // give 300.
    const int low = ReadByte();
    return low | ReadByte() << 8;
}

ByteView ZBGifDecoder::ReadSubBlocks() {
    blockData.clear();
    // Codes may cross block borders, so the blocks are joined. A failed read gives 0 and ends the
    // loop like a terminator.
    while (const int length = ReadByte()) {
        const auto block = ReadBytes(length);
        blockData.insert(blockData.end(), block.begin(), block.end());
    }
    const std::size_t size = blockData.size();
    blockData.resize(size + LzwDecoder::kInputSlack);
    // The view leaves out the slack and lasts until the next call, which reuses the storage.
    return {blockData.data(), size};
}

std::optional<GifColorTable> ZBGifDecoder::ReadColorTable(int flags) {
    if (!(flags & kColorTableFlag)) return std::nullopt;
    // The low three bits give the size: 1 means 4 colours in 12 bytes, 7 means 256 in 768.
    const auto rgb = ReadBytes(3 * (2 << (flags & 7)));
    GifColorTable table{};
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        table[i / 3] = rgb[i] | rgb[i + 1] << 8 | rgb[i + 2] << 16 | kOpaque;
    return table;
}

void ZBGifDecoder::ReadHeader() {
    if (!std::ranges::equal(ReadBytes(kSignature.size()), kSignature)) status = Status::FormatError;
    ReadBytes(kVersionLength);
    width = ReadShort();
    height = ReadShort();
    const int flags = ReadByte();
    backgroundColorIndex = ReadByte();
    ReadByte();  // The pixel aspect.
    globalColorTable = ReadColorTable(flags);
    if (globalColorTable) backgroundColor = (*globalColorTable)[backgroundColorIndex];

    memoryCharged = std::uint64_t{4} * width * height;
    // A screen of 8192 by 4096 takes 128 MiB, so canvas and one frame just reach the limit.
    if (2 * memoryCharged > kMemoryLimit && !Error()) status = Status::TooLarge;  // Not even one frame fits beside it.
}

void ZBGifDecoder::ReadExtension() {
    if (ReadByte() != kGraphicControlLabel) {
        ReadSubBlocks();
        return;
    }
    ReadByte();  // The block's size.
    const int flags = ReadByte();
    // Flags of 0x09 give disposal method 2 and transparency.
    disposeMethod = flags >> 2 & 7;
    transparent = flags & 1;
    delay = ReadShort() / 100.0f;
    transparentColorIndex = ReadByte();
    ReadByte();  // The terminator.
}

bool ZBGifDecoder::FindImage() {
    while (!Error() && !allFramesRead) {
        switch (ReadByte()) {
            // A failed read also gives 0 and lands here; the loop's condition then ends the
            // search.
            case kPadding: break;
            case kExtension: ReadExtension(); break;
            case kImageSeparator: return true;
            case kTrailer: allFramesRead = true; break;
            default: status = Status::FormatError;
        }
    }
    return false;
}

void ZBGifDecoder::ReadImage(bool decode) {
    // Braces fix the evaluation from left to right, so the reads follow the file.
    area = {.x = ReadShort(), .y = ReadShort(), .width = ReadShort(), .height = ReadShort()};
    const int flags = ReadByte();
    std::optional<GifColorTable> colors = ReadColorTable(flags);
    if (!colors) {
        colors = globalColorTable;
        // Lasts for the rest of the file, as only the header sets the background colour.
        if (backgroundColorIndex == transparentColorIndex) backgroundColor = 0;
    }
    const int minimumCodeSize = ReadByte();
    const auto codes = ReadSubBlocks();
    if (Error()) return;
    if (!colors || minimumCodeSize > LzwDecoder::kMaxMinimumCodeSize) {
        status = Status::FormatError;
        return;
    }
    // Charged before the decode check, so that `SkipFrames` applies the same limit as
    // `ReadFrames`.
    if (!ChargeForImage()) {
        status = Status::TooLarge;
        return;
    }
    if (!decode) return;
    const auto indices = lzw.Decode(codes, minimumCodeSize, static_cast<std::size_t>(area.width) * area.height);
    AddFrame(indices, flags & kInterlaceFlag, *colors);
    ResetFrame();
}

/// An image far larger than the screen pays for its indices, so that the limit bounds the work as well as the memory.
bool ZBGifDecoder::ChargeForImage() {
    const std::uint64_t frameBytes = std::uint64_t{4} * width * height;
    const std::uint64_t indexBytes = static_cast<std::uint64_t>(area.width) * area.height;
    // On a screen of 100 by 100, a small image costs 40,000 bytes, but one of 500 by 500 costs
    // 250,000.
    memoryCharged += std::max({frameBytes, indexBytes, kLeastFrameCost});
    return memoryCharged <= kMemoryLimit;
}

void ZBGifDecoder::AddFrame(ByteView indices, bool interlaced, GifColorTable colors) {
    if (!canvas) canvas.emplace(width, height);
    // Before the first image `lastArea` is empty, so nothing is filled. The colour depends on the
    // transparency of the new image, not of the one being cleared.
    if (lastDisposeMethod != kDoNotDispose) canvas->Fill(lastArea, transparent ? 0 : backgroundColor);
    if (transparent) colors[transparentColorIndex] = 0;
    canvas->Draw(area, interlaced, indices, colors);
    frames.push_back({canvas->CopyBytes(), delay});
}

}  // namespace zelto::ZeltoBuilder
