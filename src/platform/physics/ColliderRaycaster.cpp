/*
 * Finds the topmost collider under a screen point, by asking physics for the overlaps and ranking
 * them by how their pictures are sorted.
 */
#include "platform/physics/ColliderRaycaster.h"

#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "platform/widgets/EventSystem.h"

namespace zelto {

void ColliderRaycaster::OnCreate() {
    // Registered once and for good, so `Raycast` itself checks whether it is enabled.
    EventSystem::I().AddRaycaster({this, this});
}

std::optional<PointerHit> ColliderRaycaster::Raycast(Vec2 screenPoint) {
    const Camera* camera = GetComponent<Camera>();
    if (!IsActiveAndEnabled() || !camera || !camera->IsActiveAndEnabled()) return std::nullopt;

    const auto rank = [](const PointerHit& hit) {
        // Compared in this order; z is negated so that the smaller z wins.
        return std::tuple(hit.sortingLayer, hit.sortingOrder, -hit.node->Position().z);
    };
    std::optional<PointerHit> top;
    for (const auto& collider : Physics::OverlapPoint(camera->ScreenToWorldPoint(screenPoint))) {
        Node& node = collider->GetNode();
        if (!camera->Shows(node.Layer())) continue;
        PointerHit hit{&node, camera->Depth()};
        // Without a picture, the hit keeps its default sorting values.
        if (const auto* picture = node.GetComponentInChildren<Drawable>()) {
            hit.sortingLayer = picture->GetSortingLayer();
            hit.sortingOrder = picture->SortingOrder();
        }
        // On equal rank the later collider wins.
        if (!top || rank(hit) >= rank(*top)) top = hit;
    }
    return top;
}

}  // namespace zelto
