#pragma once

#include "platform/core/Json.h"
#include "platform/scene/Component.h"

namespace zelto {

class PrizeAppearAnimation;

/// The window that opens a box just bought, as the purchase sees it; the rewards' box panel is the one.
class BoughtBoxPanel : public Component {
public:
    /// Takes a purchase's "boxRewards" and "boxPrizes". Call it just before opening the window.
    virtual void Init(const Json& rewards, const Json& prizeRewards, Ref<PrizeAppearAnimation> animation) = 0;
};

}  // namespace zelto
