/*
 * Marks the scene changed, unless the widget's node is inactive.
 */
#include "platform/widgets/Widget.h"

#include "platform/scene/Scene.h"

namespace zelto {

void Widget::Redraw() const {
    if (GetNode().IsActiveInHierarchy()) Scene::MarkChanged();
}

}  // namespace zelto
