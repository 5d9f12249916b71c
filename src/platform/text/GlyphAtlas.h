#pragma once

#include <unordered_map>

#include "platform/graphics/Texture.h"
#include "platform/text/Paragraph.h"

namespace zelto {

/// Glyphs rasterised on demand and packed into shared textures, so that texts batch and a changing text costs no
/// drawing. When it has filled several pages it starts afresh.
class GlyphAtlas {
public:
    /// A glyph can be shifted right by so many parts of a pixel.
    static constexpr int kPhases = 4;

    struct Entry {
        /// Null for a glyph without ink.
        TexturePtr page;
        /// In pixels from the glyph's origin.
        Rect rect;
        Rect uv;
        /// It has colours of its own; otherwise it is white.
        bool colored = false;
    };

    /// The nearest size, in pixels an em, at which glyphs are rasterised.
    static float RasterSize(float emPixels);

    /// `size` comes from `RasterSize`. The entry holds until the next call.
    const Entry& Find(const PlacedGlyph& glyph, float size, int phase);
    /// How many glyphs it has rasterised so far.
    int RasterisedCount() const { return rasterised; }

private:
    struct Key {
        bool operator==(const Key&) const = default;

        const void* face;
        std::uint32_t id;
        float size;
        int phase;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    struct Held {
        /// Keeps the key's address from being reused.
        FacePtr face;
        Entry entry;
    };

    Entry Rasterise(const PlacedGlyph& glyph, float size, int phase);
    /// Finds room on `page`, which it may replace by a new one.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<Key, Held, Hash> entries;
    TexturePtr page;
    int pageCount = 0, rasterised = 0;
    /// The next free place on the shelf being filled, and that shelf's height.
    glm::ivec2 cursor{0, 0};
    int shelfHeight = 0;
};

}  // namespace zelto
