/*
 * Holds pictures as rows of straight-alpha pixels, with checked creation, edits that record which
 * rows they touch, and smooth resizing. The ways to create a texture here go through the
 * constructor, which enforces the size limits. Edits go through `EditRows`, which widens the range
 * of rows to upload. Resizing runs one row filter twice, turning the picture on its side each
 * time.
 */
#include "platform/graphics/Texture.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/graphics/ImageCodecs.h"

namespace zelto {
namespace {

/// The source pixels that make up one pixel of a resized row or column.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

/// A tent filter, widened when shrinking so that every source pixel counts.
std::vector<Taps> ResizeTaps(int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    const float reach = std::max(step, 1.0f);
    std::vector<Taps> all(to);
    for (int i = 0; i < to; ++i) {
        // Pixel centres lie at halves, hence the two shifts. From 4 pixels to 2, step and reach
        // are 2 and the first centre is 0.5: sources 0, 1 and 2 weigh 0.75, 0.75 and 0.25, which
        // become 3/7, 3/7 and 1/7.
        const float center = (i + 0.5f) * step - 0.5f;
        Taps& taps = all[i];
        taps.first = std::max(static_cast<int>(std::ceil(center - reach)), 0);
        const int last = std::min(static_cast<int>(std::floor(center + reach)), from - 1);
        float total = 0;
        for (int source = taps.first; source <= last; ++source) {
            total += taps.weights.emplace_back(std::max(1 - std::abs(source - center) / reach, 0.0f));
        }
        // The tent is cut off at the picture's edges, where the raw weights add up to less;
        // dividing keeps the brightness even.
        for (float& weight : taps.weights) weight /= total;
    }
    return all;
}

/// A weighted sum of pixels in which colours count by their alpha, so that clear pixels lend none.
struct Mix {
    // Half opaque red and half clear gives full red at alpha 128, not a darker red.
    void Add(Pixel pixel, float weight) {
        const float cover = pixel.a * weight;
        r += pixel.r * cover, g += pixel.g * cover, b += pixel.b * cover, a += cover;
    }
    Pixel Result() const {
        // With no alpha there is no colour to recover, and the division below would be by zero.
        if (a <= 0) return {};
        const auto rounded = [](float value) { return static_cast<std::uint8_t>(value + 0.5f); };
        return {rounded(r / a), rounded(g / a), rounded(b / a), rounded(a)};
    }

    float r = 0, g = 0, b = 0, a = 0;
};

/// Resizes each row to `newWidth` and answers the result transposed, so that two calls resize both ways.
std::vector<Pixel> ResizeRowsAndTranspose(const Pixel* source, int width, int height, int newWidth) {
    const auto allTaps = ResizeTaps(width, newWidth);
    std::vector<Pixel> result(static_cast<std::size_t>(newWidth) * height);
    for (int y = 0; y < height; ++y, source += width) {
        for (int x = 0; x < newWidth; ++x) {
            const Pixel* pixel = source + allTaps[x].first;
            Mix mix;
            for (const float weight : allTaps[x].weights) mix.Add(*pixel++, weight);
            // Column x of the picture becomes row x of the result, whose rows are `height` long.
            result[static_cast<std::size_t>(x) * height + y] = mix.Result();
        }
    }
    return result;
}

}  // namespace

Pixel Pixel::From(Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool Texture::IsValidSize(std::int64_t width, std::int64_t height) {
    // The sides are checked first, so the product stays small. 8192 by 4096 is exactly the limit;
    // 8192 by 8192 is refused.
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

Texture::Texture(int width, int height, Pixel fill) : width(width), height(height) {
    // Comes before the allocation, so a negative or huge size never reaches it.
    if (!IsValidSize(width, height)) throw std::invalid_argument("A texture cannot have this size");
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

TexturePtr Texture::Create(int width, int height, Pixel fill) {
    return TexturePtr(new Texture(width, height, fill));
}

TexturePtr Texture::FromRgba(int width, int height, std::span<const std::uint8_t> rgba) {
    auto texture = Create(width, height);
    // Four bytes a pixel without padding: 2 by 2 needs exactly 16.
    if (rgba.size() != texture->Pixels().size_bytes()) throw std::invalid_argument("The bytes do not fit the texture");
    std::memcpy(texture->pixels.data(), rgba.data(), rgba.size());
    return texture;
}

TexturePtr Texture::Decode(std::string_view bytes) {
    return ImageCodecs::Decode(bytes);
}

TexturePtr Texture::Decode(std::span<const std::uint8_t> bytes) {
    return Decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Texture::EncodePng() const {
    return ImageCodecs::EncodePng(*this);
}

Pixel Texture::At(int x, int y) const {
    return pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
}

void Texture::Set(int x, int y, Pixel pixel) {
    // Unlike `At`, which clamps, this ignores coordinates outside the picture.
    if (x >= 0 && x < width && y >= 0 && y < height) EditRows(y, 1)[x] = pixel;
}

std::span<Pixel> Texture::EditRows(int first, int count) {
    // Written as a subtraction because `first + count` could overflow.
    if (first < 0 || count < 0 || count > height - first) throw std::out_of_range("No such rows in the texture");
    // An empty range means no edits. Otherwise the two ranges are joined with all between them:
    // rows 2 and 10 give 2 up to 11. Rows are marked when the span is handed out, not when it is
    // written to, so ask for a new span for each round of edits.
    const bool untouched = editedBegin == editedEnd;
    editedBegin = untouched ? first : std::min(editedBegin, first);
    editedEnd = untouched ? first + count : std::max(editedEnd, first + count);
    return std::span(pixels).subspan(first * width, count * width);
}

TexturePtr Texture::Resized(int newWidth, int newHeight) const {
    auto result = Create(newWidth, newHeight);
    const auto columns = ResizeRowsAndTranspose(pixels.data(), width, height, newWidth);
    // The first pass left `newWidth` rows of `height` pixels, so the sides swap here, and the
    // second turn sets the picture upright again.
    result->pixels = ResizeRowsAndTranspose(columns.data(), height, newWidth, newHeight);
    return result;
}

}  // namespace zelto
