#pragma once

#include <cstdint>
#include <optional>

#include "platform/graphics/Texture.h"
#include "platform/scene/Component.h"

namespace zelto {

/// An orthographic view along its node's z axis that fills the screen. Screen points are pixels and viewport points
/// run from 0 to 1, both from the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    /// The enabled camera of the least depth, or null.
    static Camera* Main();

    /// Half the visible height, in scene units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size);
    /// Bit n shows the nodes of layer n. All at first.
    std::uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t mask);
    bool Shows(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1); }
    /// Cameras draw in the order of their depths.
    float Depth() const { return depth; }
    void SetDepth(float value);
    /// Without one, as at first, it draws over what earlier cameras left.
    std::optional<Color> Background() const { return background; }
    void SetBackground(std::optional<Color> color);

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const { return ScreenToWorldPoint(Vec3(screen, 0)); }
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// From the world to screen points.
    glm::mat4 WorldToScreen() const;
    /// The upright rectangle of the world around all that is in view.
    Rect VisibleRect() const;

    /// What it sees, without overlays, even while it is disabled. See `Renderer::Capture` for the whole screen.
    TexturePtr RenderToTexture(int width, int height) const;

private:
    /// Half the width and height of the view.
    Vec2 HalfSize() const;
    void OnEnable() override;
    void OnDisable() override;

    float orthographicSize = 5;
    std::uint32_t cullingMask = ~0u;
    float depth = 0;
    std::optional<Color> background;
};

}  // namespace zelto
