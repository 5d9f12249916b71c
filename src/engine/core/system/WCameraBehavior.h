#pragma once

#include "engine/core/WBehavior.h"

namespace zelto {

/// Drives the scene camera: its zoom, its place, and following an object during a run.
/// A larger "orthographicSize" shows more of the scene, so "ZoomIn" widens the view.
class WCameraBehavior final : public WBehavior {
public:
    /// Where the cameras stand along z, in metres.
    static constexpr float kZ = -4;

    static void Describe(BehaviorTable& table);

    /// The shorter side of the screen over the longer.
    static float Aspect();
    /// Half the short side of the view at the current zoom, in scene units.
    float ViewportSize() const;
    /// Whether a camera can be given that size.
    static bool IsUsableSize(float size) { return std::isfinite(size) && size != 0; }

    void InitialState();
    void SetFollowObject(const Node& target, bool smoothly, bool takeItsAngle);
    /// Stops following, and heads for where the node is now.
    void SetCameraPosition(const Node& target, bool smoothly);

    void PropertyUpdated(WName name) override;

private:
    void BehaviorSetup() override;
    void RuntimeToggledLogic() override;
    void Update() override;
    void PhysicsStep() override;

    void ZoomIn();
    void ZoomOut();
    void HeadFor(const Node& target);
    float TargetSpeed() const;
    void Glide(Quat rotation, Vec3& position);

    Ref<const Node> followTargetTransform;
    bool smooth = false;
    bool changeOrientation = false;
    Vec2 moveToPosition{0};
    Quat moveToRotation = kNoRotation;
    Vec2 camPosSmoothVelocity{0};
};

}  // namespace zelto
