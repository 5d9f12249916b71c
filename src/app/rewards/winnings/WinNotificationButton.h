#pragma once

#include <string>
#include "platform/scene/Component.h"

namespace zelto {

/// The lobby's notice of a recent win.
class WinNotificationButton final : public Component {
public:
    /// Of the score that won.
    std::string id;
};

}  // namespace zelto
