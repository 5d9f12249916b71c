/*
 * Converts points between the world, the viewport and the screen, and keeps enabled cameras
 * registered with the `Stage`. The conversions go through the node's position and rotation and
 * through `HalfSize`, so they share one guard against a zero or infinite view size. Setters mark
 * the scene changed only when the value differs.
 */
#include "platform/graphics/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/graphics/Affine.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Stage.h"
#include "platform/scene/Scene.h"

namespace zelto {
namespace {

/// Keeps the conversions finite for a camera that is zoomed to nothing.
constexpr float kLeastSize = 1e-6f;

template <class T>
void Change(T& member, const T& value) {
    if (std::exchange(member, value) != value) Scene::MarkChanged();
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = Stage::I().Cameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::SetOrthographicSize(float size) {
    Change(orthographicSize, size);
}

void Camera::SetCullingMask(std::uint32_t mask) {
    Change(cullingMask, mask);
}

void Camera::SetDepth(float value) {
    Change(depth, value);
    // Adding the camera again lets the `Stage` place it by its new depth; a disabled one is added
    // later by `OnEnable`.
    if (!IsActiveAndEnabled()) return;
    Stage::I().Remove(*this);
    Stage::I().Add(*this);
}

void Camera::SetBackground(std::optional<Color> color) {
    Change(background, color);
}

Vec2 Camera::HalfSize() const {
    const bool usable = std::isfinite(orthographicSize) && std::abs(orthographicSize) > kLeastSize;
    return Vec2(Screen::I().Aspect(), 1) * (usable ? orthographicSize : kLeastSize);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    // The conjugate of a unit quaternion is its inverse, so this is the offset in the camera's own
    // axes. With a size of 5, a point 5 units up gives 5 / 10 + 0.5 = 1, the top edge.
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (world - GetNode().Position());
    return {Vec2(seen) / (2.0f * HalfSize()) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 seen((Vec2(viewport) - 0.5f) * 2.0f * HalfSize(), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(Screen::I().Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(Screen::I().Size(), 1));
}

glm::mat4 Camera::WorldToScreen() const {
    const Vec2 center = Screen::I().Size() / 2.0f;
    const auto project = glm::scale(glm::translate(glm::mat4(1), Vec3(center, 0)), Vec3(center / HalfSize(), 1));
    // Read from right to left: move to the camera, undo its rotation, then scale about the
    // screen's centre.
    return glm::translate(project * glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Rect Camera::VisibleRect() const {
    const Vec2 half = HalfSize();
    return Affine::From(glm::mat3_cast(GetNode().Rotation()), GetNode().Position())
        .Bounds(Rect::FromCorners(-half, half));
}

TexturePtr Camera::RenderToTexture(int width, int height) const {
    return Renderer::I().Capture(width, height, this);
}

void Camera::OnEnable() {
    Stage::I().Add(*this);
    Scene::MarkChanged();
}

void Camera::OnDisable() {
    Stage::I().Remove(*this);
    Scene::MarkChanged();
}

}  // namespace zelto
