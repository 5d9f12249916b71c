#pragma once

#include "platform/scene/Component.h"

namespace zelto {

/// Tells of unread messages, on the lobby's arcade tab.
class NewMessageBanner final : public Component {
public:
    void SetForceDisable(bool /*value*/) {}
};

}  // namespace zelto
