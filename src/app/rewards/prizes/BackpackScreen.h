#pragma once

#include "platform/scene/Component.h"

namespace zelto {

/// The prizes that the player has won.
class BackpackScreen final : public Component {
public:
    void Init() {}
};

}  // namespace zelto
