#pragma once

#include <string>

#include "platform/widgets/Label.h"

namespace zelto {

/// Writes a count into a label whose parent is its badge, and shows the badge only while the count is above 0.
inline void ShowCountBadge(Label& countText, int count) {
    countText.GetNode().Parent()->SetActive(count > 0);
    countText.SetText(std::to_string(count));
}

}  // namespace zelto
