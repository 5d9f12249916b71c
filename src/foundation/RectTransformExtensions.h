#pragma once

#include "platform/core/Maths.h"

namespace zelto {

class RectTransform;

namespace ZeltoBuilder::Util::RectTransformExtensions {

/// Whether all four world corners lie inside `rect`.
bool IsWithinRect(const RectTransform& rectTransform, const Rect& rect);
/// Whether it is active and wholly on the screen.
bool IsVisible(const RectTransform& rectTransform);
/// Its size in pixels, at its pivot's place on the screen moved by its anchored position; y counts from the top.
Rect GetScreenSpaceRect(const RectTransform& transform);

}  // namespace ZeltoBuilder::Util::RectTransformExtensions
}  // namespace zelto
