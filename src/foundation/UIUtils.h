#pragma once

#include "platform/widgets/RectTransform.h"

namespace zelto {

class ScrollView;

namespace UIUtils {

/// The upright rectangle around `source` in the space of `target`; empty without a source.
Rect TransformBoundsTo(const RectTransform* source, const Node& target);

/// `distance` as a share of the way that the content can scroll along `axis`; 0 when there is no such way.
float NormalizeScrollDistance(const ScrollView& scrollRect, Axis axis, float distance);

/// Scrolls vertically to bring `target` as near to the viewport's centre as the content allows.
void ScrollToCeneter(ScrollView& scrollRect, const RectTransform& target);

}  // namespace UIUtils
}  // namespace zelto
