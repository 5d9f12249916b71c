#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/PointerEvent.h"

namespace zelto {

/// On the node of a `Camera`: while both are enabled, pointer events reach the nodes of the colliders that the camera
/// shows. Of several colliders under a pointer it picks the one whose picture is drawn on top.
class ColliderRaycaster final : public Component, public PointerRaycaster {
public:
    std::optional<PointerHit> Raycast(Vec2 screenPoint) override;

private:
    void OnCreate() override;
};

}  // namespace zelto
