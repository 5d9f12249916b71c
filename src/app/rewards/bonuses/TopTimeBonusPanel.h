#pragma once

#include "platform/scene/Component.h"

namespace zelto {

/// The collector of free tokens, on the lobby's arcade tab.
class TopTimeBonusPanel final : public Component {
public:
    void SetForceDisable(bool /*value*/) {}
};

}  // namespace zelto
