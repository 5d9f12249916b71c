#pragma once

#include <memory>
#include <vector>

#include "platform/core/Maths.h"

namespace zelto {

class Texture;

/// The corners of a closed path; the last joins the first.
using OutlinePath = std::vector<Vec2>;
using Outline = std::vector<OutlinePath>;

/// Traces the opaque part of a picture, holes included, to within about two pixels. The paths are centred on the
/// picture, the one around the greatest area first. A picture with nothing to trace gives its rectangle.
/// A texture is traced only once, so later edits of its pixels go unnoticed.
Outline TraceOutline(const std::shared_ptr<Texture>& texture, float pixelsPerUnit);

/// Cuts the area inside `outline` into convex pieces of at most eight corners, each counter-clockwise.
std::vector<OutlinePath> ConvexPieces(const Outline& outline);

/// Positive for a counter-clockwise path.
float SignedArea(const OutlinePath& path);

}  // namespace zelto
