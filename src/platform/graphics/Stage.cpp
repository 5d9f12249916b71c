/*
 * Turns the registered cameras and drawables into draw list commands, and tells drawables when
 * they come into or leave view. A recording raises `aboutToRecord`, begins the list, then paints
 * the cameras in depth order; the whole-screen form adds the overlay drawables last, on top.
 * `drawables` itself has no useful order, so `Sorted` works one out at each call. `NoteVisibility`
 * runs in the draw phase and does its work only when the scene's revision has moved.
 */
#include "platform/graphics/Stage.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/FramePhases.h"
#include "platform/scene/Scene.h"

namespace zelto {
namespace {

// For a screen of 400 by 800 and a target of 800 by 1600 this doubles x and y; z stays as it is.
glm::mat4 ScreenToTarget(Vec2 pixels) {
    return glm::scale(glm::mat4(1), Vec3(pixels / Screen::I().Size(), 1));
}

void DrawOne(Drawable& drawable, DrawList& list, const glm::mat4& view) {
    const Placement& world = drawable.GetNode().World();
    glm::mat4 localToWorld(world.axes);
    localToWorld[3] = Vec4(world.position, 1);
    list.SetView(view);
    list.SetTransform(localToWorld);
    Contain([&] { drawable.Draw(list); });
}

}  // namespace

Stage& Stage::I() {
    return Service<Stage>();
}

Stage::Stage() {
    Service<FramePhases>().draw.Subscribe(this, &Stage::NoteVisibility);
}

void Stage::Record(DrawList& list, Vec2 pixels) {
    aboutToRecord.Raise();
    list.Begin(pixels);
    for (const Camera* camera : cameras) RecordCamera(list, pixels, *camera);
    for (Drawable* overlay : Sorted(DrawSpace::Overlay)) DrawOne(*overlay, list, ScreenToTarget(pixels));
}

void Stage::Record(DrawList& list, Vec2 pixels, const Camera& camera) {
    aboutToRecord.Raise();
    list.Begin(pixels);
    RecordCamera(list, pixels, camera);
}

void Stage::RecordCamera(DrawList& list, Vec2 pixels, const Camera& camera) const {
    // Without a background nothing is filled, so what cameras of lower depth painted shows
    // through.
    if (const auto background = camera.Background()) list.Fill(*background);
    const glm::mat4 view = ScreenToTarget(pixels) * camera.WorldToScreen();
    for (Drawable* drawable : Sorted(DrawSpace::World)) {
        if (camera.Shows(drawable->GetNode().Layer())) DrawOne(*drawable, list, view);
    }
}

// Asks the cameras afresh instead of reading `views`, which is only as new as the last full
// `NoteVisibility`.
bool Stage::IsInView(const Rect& bounds, int layer) const {
    return std::ranges::any_of(
        cameras, [&](const Camera* camera) { return camera->Shows(layer) && camera->VisibleRect().Overlaps(bounds); });
}

std::vector<Drawable*> Stage::Sorted(DrawSpace space) const {
    std::vector<std::tuple<SortingLayer, int, float, std::uint64_t, Drawable*>> keyed;
    for (Drawable* drawable : drawables) {
        if (drawable->space != space) continue;
        const float z = drawable->GetNode().Position().z;
        // A larger z is further back: z 5 and z 2 give -5 and -2, so the first is drawn earlier.
        // NaN has no place in an ordering and would break the sort, so it counts as 0. The births
        // differ, so the pointers never decide.
        keyed.emplace_back(drawable->sortingLayer, drawable->sortingOrder, std::isnan(z) ? 0 : -z, drawable->birth,
                           drawable);
    }
    if (!std::ranges::is_sorted(keyed)) std::ranges::sort(keyed);
    std::vector<Drawable*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed) sorted.push_back(std::get<Drawable*>(entry));
    return sorted;
}

void Stage::Add(Drawable& drawable) {
    // The birth outlasts removal, so a drawable that is added again returns to its old place among
    // equals.
    if (drawable.birth == 0) drawable.birth = ++births;
    drawable.slot = drawables.size();
    drawables.push_back(&drawable);
}

// Fills the gap with the last entry, so that nothing else moves: taking A from A, B, C leaves C,
// B. The drawable must be registered. If it is the last one it is written onto itself, which is
// why its slot is cleared only at the end.
void Stage::Remove(Drawable& drawable) {
    drawables.back()->slot = drawable.slot;
    drawables[*drawable.slot] = drawables.back();
    drawables.pop_back();
    drawable.slot.reset();
}

void Stage::Add(Camera& camera) {
    // A camera goes after those of equal depth and so paints over them. The search needs `cameras`
    // to be in order already.
    cameras.insert(std::ranges::upper_bound(cameras, camera.Depth(), {}, &Camera::Depth), &camera);
}

void Stage::Remove(Camera& camera) {
    std::erase(cameras, &camera);
}

void Stage::NoteVisibility() {
    if (notedRevision == Scene::Revision()) return;
    // Noted before the handlers run, so a revision that they cause is picked up by the next call.
    notedRevision = Scene::Revision();
    views.clear();
    for (const Camera* camera : cameras) views.emplace_back(camera, camera->VisibleRect());

    std::vector<Ref<Drawable>> changed;
    for (Drawable* drawable : drawables) {
        if (!drawable->visibilityChanged.HasSubscribers()) continue;
        const Rect bounds = drawable->WorldBounds();
        const bool visible = std::ranges::any_of(views, [&](const auto& view) {
            return view.first->Shows(drawable->GetNode().Layer()) && view.second.Overlaps(bounds);
        });
        if (visible != drawable->wasVisible) changed.emplace_back(drawable);
    }
    // Handlers may change the list, so they run after the walk.
    for (const auto& drawable : changed) {
        // An earlier handler may have destroyed this drawable or moved things, so the reference is
        // tested and the visibility asked for again.
        if (drawable) drawable->NoteVisibility(drawable->IsVisible());
    }
}

}  // namespace zelto
