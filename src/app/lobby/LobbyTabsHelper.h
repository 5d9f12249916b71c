#pragma once

#include "platform/widgets/RectTransform.h"

namespace zelto::LobbyTabsHelper {

/// Keeps a tab's top edge a little below that of its parent.
inline void AdjustTopBorderPadding(RectTransform& tabContainer) {
    constexpr float kTopPadding = 30;
    tabContainer.SetOffsetMax({tabContainer.OffsetMax().x, -kTopPadding});
}

}  // namespace zelto::LobbyTabsHelper
