#pragma once

#include "platform/scene/Component.h"

namespace zelto {

/// Reveals the prizes of a mystery box.
class PrizeAppearAnimation final : public Component {};

}  // namespace zelto
