/*
 * Ties a component's enabled state to its place in the stage: enabling adds it, disabling or
 * destruction removes it, and both switches ask for a redraw.
 */
#include "platform/graphics/Drawable.h"

#include "platform/graphics/Affine.h"
#include "platform/graphics/Stage.h"
#include "platform/scene/Scene.h"

namespace zelto {

Drawable::~Drawable() {
    // The stage is looked up and tested, because it may be gone before the last drawables are.
    if (Stage* stage = FindService<Stage>(); stage && slot) stage->Remove(*this);
}

Rect Drawable::WorldBounds() const {
    const Placement& world = GetNode().World();
    return Affine::From(world.axes, world.position).Bounds(LocalBounds().value_or(Rect{}));
}

bool Drawable::IsVisible() const {
    return slot && Stage::I().IsInView(WorldBounds(), GetNode().Layer());
}

void Drawable::OnEnable() {
    if (!slot) Stage::I().Add(*this);
    Redraw();
}

void Drawable::OnDisable() {
    Redraw();
    if (slot) Stage::I().Remove(*this);
    NoteVisibility(false);
}

void Drawable::Redraw() const {
    Scene::MarkChanged();
}

void Drawable::NoteVisibility(bool visible) {
    // The new value is stored before the event is raised, so a handler that gets back here with
    // the same value raises nothing.
    if (std::exchange(wasVisible, visible) != visible) visibilityChanged.Raise(visible);
}

}  // namespace zelto
