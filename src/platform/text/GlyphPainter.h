#pragma once

#include <span>

#include "platform/graphics/Affine.h"
#include "platform/text/Paragraph.h"

namespace zelto {

class DrawList;

/// Draws glyphs, and their shadow under them. `place` takes their ems to the list's local space. Upright text is
/// fitted to the pixels, which keeps it crisp.
void PaintGlyphs(DrawList& list, std::span<const PlacedGlyph> glyphs, const Affine& place, const TextPaint& paint);

}  // namespace zelto
