/*
 * Turns PNG, JPEG and SVG bytes into textures, and textures into PNG bytes, by way of SDL surfaces
 * in 32-bit RGBA. `Decode` picks its loader by the leading bytes and refuses a bad size before any
 * pixel is decoded. Rows are copied in reverse order both ways, because a surface starts at its
 * top row and a texture at its bottom one. Surfaces and streams are held by smart pointers, so an
 * early return or a throw frees them.
 */
#include "platform/graphics/ImageCodecs.h"

#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace zelto::ImageCodecs {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

/// The library readies a codec on first use, which two threads must not do at once.
void ReadyCodecs() {
    // A static local is initialised once even when several threads arrive together; the others
    // wait for it.
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::int64_t value = 0;
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

bool IsAcceptablePng(std::string_view bytes) {
    constexpr auto kStart = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
    // The start is 16 bytes long, so the width is in bytes 16 to 19 and the height in bytes 20 to
    // 23. The length test keeps both reads inside the data.
    return bytes.starts_with(kStart) && bytes.size() > kStart.size() + 8 &&
           Texture::IsValidSize(BigEndian(bytes, kStart.size(), 4), BigEndian(bytes, kStart.size() + 4, 4));
}

/// Walks the segments up to the frame header, which holds the size.
bool IsAcceptableJpeg(std::string_view bytes) {
    constexpr std::size_t kFrameHeaderLength = 9;
    if (!bytes.starts_with("\xFF\xD8")) return false;
    for (std::size_t at = 2; at + kFrameHeaderLength <= bytes.size() && bytes[at] == '\xFF';) {
        const auto marker = BigEndian(bytes, at + 1, 1);
        // Three markers in this range are not frames: C4 holds Huffman tables, C8 is reserved and
        // CC sets up arithmetic coding.
        const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return Texture::IsValidSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        const bool hasLength = marker >= 0xC0 && (marker < 0xD0 || marker > 0xDA);
        if (!hasLength) return false;
        // A segment's length counts its own two bytes but not the marker's, so a length of 16 at
        // offset 2 leads to offset 20. An FF in the marker's place is padding and is stepped over
        // singly. The offset grows either way, so the walk ends.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

Stream ReadFrom(std::string_view bytes) {
    // SDL takes the length as an int. The stream reads the caller's bytes in place, so they must
    // outlive it.
    if (bytes.size() > INT_MAX) return nullptr;
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

TexturePtr ToTexture(const Surface& decoded) {
    if (!decoded || !Texture::IsValidSize(decoded->w, decoded->h)) return nullptr;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return nullptr;
    auto texture = Texture::Create(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // With four rows, the surface's row 0 goes to the texture's row 3. Copying row by row also
        // skips the padding that `pitch` may include.
        const auto row = texture->EditRows(rgba->h - 1 - y, 1);
        std::memcpy(row.data(), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, row.size_bytes());
    }
    return texture;
}

Stream AppendTo(std::string& bytes) {
    Stream stream(SDL_AllocRW());
    if (!stream) throw std::bad_alloc();
    // The stream keeps only this pointer, so the string must stay where it is until the stream is
    // closed.
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

TexturePtr Decode(std::string_view bytes) {
    const auto load = IsAcceptablePng(bytes) ? IMG_LoadPNG_RW : IsAcceptableJpeg(bytes) ? IMG_LoadJPG_RW : nullptr;
    const Stream stream = ReadFrom(bytes);
    if (!load || !stream) return nullptr;
    ReadyCodecs();
    return ToTexture(Surface(load(stream.get())));
}

void EndThread() {
    SDL_TLSCleanup();
}

std::string EncodePng(const Texture& texture) {
    ReadyCodecs();
    const int width = texture.Width(), height = texture.Height();
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::bad_alloc();
    for (int y = 0; y < height; ++y) {
        const auto row = texture.Pixels().subspan((height - 1 - y) * width, width);
        std::memcpy(static_cast<char*>(surface->pixels) + y * surface->pitch, row.data(), row.size_bytes());
    }
    std::string bytes;
    // The 0 leaves closing to the temporary `Stream`, which does it at the end of this statement;
    // a 1 would close the stream twice.
    if (IMG_SavePNG_RW(surface.get(), AppendTo(bytes).get(), 0) != 0) throw std::runtime_error(SDL_GetError());
    return bytes;
}

TexturePtr RasteriseSvg(std::string_view svg, int width) {
    const Stream stream = ReadFrom(svg);
    return stream ? ToTexture(Surface(IMG_LoadSizedSVG_RW(stream.get(), width, 0))) : nullptr;
}

}  // namespace zelto::ImageCodecs
