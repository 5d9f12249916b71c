#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/scene/Node.h"

namespace zelto {

/// Tells whether the image on its node is in some camera's view.
class WSprite final : public Component {
public:
    bool InCameraViewChanged() const {
        const auto* renderer = GetComponent<Drawable>();
        return renderer && renderer->IsVisible();
    }
};

}  // namespace zelto
