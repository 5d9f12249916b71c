/*
 * Moves, turns and zooms the scene camera, driven by properties and by rule actions. The actions
 * just record a destination or a target; `Update` carries the movement out in each frame of a run.
 * A smooth follow is shared between two steps: `Glide` moves the camera while the target is at
 * rest, and `PhysicsStep` while its body has speed. Zoom goes through the "orthographicSize"
 * property, which `PropertyUpdated` turns into a camera size by way of `ViewportSize`.
 */
#include "engine/core/system/WCameraBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WConstants.h"
#include "engine/core/WUtils.h"
#include "engine/core/system/WSystemBehavior.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/physics/Body.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

constexpr float kDefaultZoom = 0.025f;
constexpr float kZoomStep = 0.00625f;
constexpr float kMetresPerZoom = 40;
/// A wide portrait game on a screen narrower than this aspect gets a view that much larger.
constexpr float kNarrowAspect = 0.48f, kNarrowFactor = 1.24f;

constexpr float kSmoothTime = 0.3f;
/// The share of the remaining turn that a smooth move makes in a second.
constexpr float kTurnRate = 5;

}  // namespace

void WCameraBehavior::Describe(BehaviorTable& table) {
    using Self = WCameraBehavior;
    const auto objects = WOptions::Flags({"useSceneObjects"});
    const auto isFollowing = [](Self& self, WObject& object) {
        return self.followTargetTransform == &object.GetNode();
    };
    const auto follow = [](bool smoothly) {
        // Captures by value, because the handler outlives the call that makes it. The last
        // argument is false, so following by rule does not take on the object's angle.
        return [=](Self& self, WObject& object) { self.SetFollowObject(object.GetNode(), smoothly, false); };
    };
    const auto goTo = [](bool smoothly) {
        return [=](Self& self, WObject& object) { self.SetCameraPosition(object.GetNode(), smoothly); };
    };

    table.Identity("Camera", BehaviorAttribute::ObjectBase);
    table.AddCategoryIcon("Position", "Behaviors/Position.png");
    table.AddProperty("orthographicSize", Gui::Slider, "orthographicSize", kDefaultZoom);
    table.AddProperty("Position", Gui::Vector3, "lbl_dsp_pos", Vec3(0, 0, kZ));
    table.AddProperty("Rotation", Gui::Vector3, "lbl_dsp_rot", Vec3(0));

    table.Category("Position");
    table.AddCondition("IsFollowingObject", isFollowing, Gui::List, "lbl_dsp_is_following", {},
                       objects.With("allowObjectGroups", true));
    table.AddAction("FollowObjectSmoothly", follow(true), Gui::List, "lbl_dsp_follow_obj_smooth", {}, objects);
    table.AddAction("FollowObject", follow(false), Gui::List, "lbl_dsp_follow_obj", {}, objects);
    table.AddAction("SetPositionToObject", goTo(false), Gui::List, "lbl_dsp_set_pos_obj", {}, objects);
    table.AddAction("SetPositionToObjectSmoothly", goTo(true), Gui::List, "lbl_dsp_set_pos_obj_smooth", {}, objects);
    table.AddAction("ZoomOut", &Self::ZoomOut, Gui::None, "lbl_dsp_zoom_out");
    table.AddAction("ZoomIn", &Self::ZoomIn, Gui::None, "lbl_dsp_zoom_in");
}

void WCameraBehavior::BehaviorSetup() {
    InitProperty("Position", GetNode().LocalPosition());
    InitProperty("Rotation", ToEulerAngles(GetNode().Rotation()));
}

void WCameraBehavior::InitialState() {
    SetProperty("Position", Vec3(0, 0, kZ));
    SetProperty("Rotation", Vec3(0));
    SetProperty("orthographicSize", kDefaultZoom);
}

// Gives the same result however the screen is held: 1080 by 1920 and 1920 by 1080 are both 0.5625.
float WCameraBehavior::Aspect() {
    const Vec2 screen = Screen::I().Size();
    return std::min(screen.x, screen.y) / std::max(screen.x, screen.y);
}

float WCameraBehavior::ViewportSize() const {
    const WSystemBehavior& system = Environment().SystemBehavior();
    // The 1 taken off cancels the default zoom: 0.025 * 40 - 1 = 0 leaves the initial size, and a
    // zoom of 0.05 adds 1 metre to it.
    const float metres =
        GetFloat("orthographicSize") * kMetresPerZoom + Environment().Display().InitialCameraOrthoSize() - 1;
    const float size = metres * WConstants::kUnitsPerMetre;
    // Legacy games return here, so the narrow-screen factor below does not reach them.
    if (system.IsLegacyResolution()) {
        return system.IsPortrait() && behaviorRunning ? size / system.OrthMult() / Aspect() + 0.1f : size;
    }
    if (system.IsLandscape() && behaviorRunning) return system.OrthMult() * Aspect() * size;
    // Applies outside a run as well. A 1080 by 2400 screen has aspect 0.45, below 0.48, and gets
    // 1.24 times the size; 1080 by 1920 keeps its size.
    return system.IsPortrait() && Aspect() < kNarrowAspect ? size * kNarrowFactor : size;
}

void WCameraBehavior::PropertyUpdated(WName name) {
    if (name == "orthographicSize" && behaviorRunning) {
        const float size = ViewportSize() * Environment().SystemBehavior().ScaleMult();
        // A size of zero or one that is not finite leaves the camera as it was, but the display is
        // still notified.
        if (IsUsableSize(size)) Environment().SceneCamera().SetOrthographicSize(size);
        Environment().Display().OrthographicSizeChanged();
    }
    if (name != "Position" && name != "Rotation") return;
    const Vec3 value = GetVector3(name);
    if (!WUtils::IsFinite(value)) return;
    // The z of the property is ignored, so the camera stays at its fixed depth.
    name == "Position" ? GetNode().SetLocalPosition({value.x, value.y, kZ})
                       : GetNode().SetRotation(FromEulerAngles(value));
}

void WCameraBehavior::RuntimeToggledLogic() {
    followTargetTransform = nullptr;
    // Makes the camera's own place the destination, so the first `Update` does not pull it towards
    // one left from before.
    HeadFor(GetNode());
}

void WCameraBehavior::ZoomIn() {
    // A zoom of exactly 1 still takes a step, to 1.00625, and the next call does nothing.
    if (const float zoom = GetFloat("orthographicSize"); zoom <= 1) SetProperty("orthographicSize", zoom + kZoomStep);
}

void WCameraBehavior::ZoomOut() {
    // A zoom smaller than one step stays as it is, so stepping out does not go below zero.
    if (const float zoom = GetFloat("orthographicSize"); zoom >= kZoomStep)
        SetProperty("orthographicSize", zoom - kZoomStep);
}

void WCameraBehavior::SetFollowObject(const Node& target, bool smoothly, bool takeItsAngle) {
    followTargetTransform = target;
    smooth = smoothly;
    changeOrientation = takeItsAngle;
}

void WCameraBehavior::SetCameraPosition(const Node& target, bool smoothly) {
    // With a target left in place, `Update` would overwrite the destination set below.
    followTargetTransform = nullptr;
    smooth = smoothly;
    changeOrientation = false;
    HeadFor(target);
}

void WCameraBehavior::HeadFor(const Node& target) {
    // Keeps x and y only; depth stays the camera's own.
    moveToPosition = target.LocalPosition();
    moveToRotation = target.Rotation();
}

// Zero without a target or a body, which leaves the movement to `Glide`.
float WCameraBehavior::TargetSpeed() const {
    const Body* body = followTargetTransform ? followTargetTransform->GetComponent<Body>() : nullptr;
    return body ? glm::length(body->Velocity()) : 0;
}

void WCameraBehavior::Update() {
    if (!Environment().IsRunning()) return;
    // Aims anew in each frame, since the target may have moved.
    if (followTargetTransform) HeadFor(*followTargetTransform);

    // Unless the target's angle was asked for, the camera returns to no rotation.
    const Quat rotation = changeOrientation ? moveToRotation : kNoRotation;
    Vec3 position = GetNode().LocalPosition();
    if (!smooth) {
        position = Vec3(moveToPosition, position.z);
        GetNode().SetRotation(rotation);
    } else if (Time::Delta() > 0) {
        Glide(rotation, position);
    }
    if (WUtils::IsFinite(position)) GetNode().SetLocalPosition(position);
}

void WCameraBehavior::Glide(Quat rotation, Vec3& position) {
    // At 60 frames a second the share is 5 / 60, about 0.083 of the remaining turn. The clamp ends
    // the turn in one frame of 0.2 s or longer instead of overshooting.
    GetNode().SetRotation(
        glm::normalize(glm::slerp(GetNode().Rotation(), rotation, Clamp01(Time::Delta() * kTurnRate))));
    if (TargetSpeed() > 0) return;  // `PhysicsStep` keeps up with a moving target.
    // Each axis keeps its own velocity between frames; z is not touched.
    for (const int axis : {0, 1}) {
        position[axis] = WUtils::SmoothDamp(position[axis], moveToPosition[axis], camPosSmoothVelocity[axis],
                                            kSmoothTime, Time::Delta());
    }
}

void WCameraBehavior::PhysicsStep() {
    if (!smooth || !followTargetTransform || !Environment().IsRunning()) return;
    const Vec3 position = GetNode().LocalPosition();
    const Vec3 target(Vec2(followTargetTransform->LocalPosition()), position.z);
    // The share of the remaining way grows with the target's speed: with a step of 0.02 s, say, a
    // speed of 10 gives 0.2. At rest it is 0 and the camera stays put, so this and `Glide` do not
    // both move it.
    const Vec3 next = Lerp(position, target, Time::kFixedStep * TargetSpeed());
    if (WUtils::IsFinite(next)) GetNode().SetLocalPosition(next);
}

}  // namespace zelto
