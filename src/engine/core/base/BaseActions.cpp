// The actions and conditions of `WBaseBehavior` that are more than a line of its table.

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WConstants.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/WUtils.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Drawable.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

using namespace WConstants;

/// The share of the remaining turn that "FaceObject" makes in a second.
constexpr float kFacingRate = 20;
/// The box around an object's renderers starts out this far inside out.
constexpr float kFarAway = 10000;

}  // namespace

// The step is turned by the object's rotation first: at 90 degrees, a step of (0, 1) goes towards
// negative x. A place that is not finite is dropped and the object stays put.
void WBaseBehavior::Translate(Vec2 metres) {
    Node& node = GetNode();
    const Vec3 place = node.Position() + node.Rotation() * Vec3(metres * kUnitsPerMetre, 0);
    if (WUtils::IsFinite(place)) node.SetPosition(place);
}

void WBaseBehavior::Rotate(float degrees) {
    if (!std::isfinite(degrees)) return;
    const float angle = WrapDegrees(Angle() + degrees);
    GetNode().SetAngle(angle);
    knownAngle = angle;
    // Read back after `SetAngle`, so that it equals what the node now holds.
    knownRotation = GetNode().Rotation();
    StoreProperty("Rotation", angle);
}

// Adds points of the unit scale, not a share of the present one: 50 turns a scale of 2 into 2.5,
// not 3. The depth scale stays.
void WBaseBehavior::Grow(float percent) {
    SetProperty("Scale", GetNode().LocalScale() + Vec3(percent / 100, percent / 100, 0));
}

void WBaseBehavior::FaceObject(WObject& target) {
    const Vec2 way = WUtils::OffsetBetween(GetNode(), target.GetNode());
    // With a delta of 0.01 s a call makes a fifth of the remaining turn, so the turning slows as
    // the object comes to face its target.
    const Quat turned = WUtils::TurnUpTowards(GetNode().Rotation(), way, kFacingRate * Time::Delta());
    SetProperty("Rotation", ToEulerAngles(turned).z);
}

void WBaseBehavior::SetPositionToObject(WSceneObject& target) {
    const Camera& sceneCamera = Environment().SceneCamera();
    const Camera& uiCamera = Environment().UICamera();
    const int own = GetNode().Layer(), other = target.GetNode().Layer();
    const auto isInScene = [](int layer) { return layer == SceneDefaultLayer || layer == SceneBGLayer; };

    Vec3 place = target.GetNode().Position();
    // The scene and background layers share one space. Only a pair that crosses between user
    // interface and scene is converted, through the cameras.
    if (own != other && !(isInScene(own) && isInScene(other))) {
        place = other == SceneUILayer ? WUtils::BetweenCameras(uiCamera, sceneCamera, place)
                                      : WUtils::BetweenCameras(sceneCamera, uiCamera, place);
        // The depth that comes out of the camera conversion is discarded.
        place.z = 0;
    }
    SetPosition({place.x / kUnitsPerMetre, place.y / kUnitsPerMetre, place.z});
}

// `model` is what gets copied, together with its events; the object running the action only marks
// the place.
void WBaseBehavior::CloneObject(WSceneObject& model) {
    Environment().DuplicateObject(model, {.duplicateEvents = true, .cloneAtObj = &ThisObject(), .usePool = true});
}

// An object that was not created at runtime is left alone.
void WBaseBehavior::RemoveClone() {
    if (ThisObject().createdAtRuntime) Environment().RemoveObject(ThisObject(), {.usePool = true});
}

bool WBaseBehavior::IsSeen(bool seen) {
    if (!renderers) {
        const auto found = GetNode().GetComponentsInChildren<Drawable>();
        renderers.emplace(found.begin(), found.end());
    }
    // Without renderers, or with the first one disabled, the object counts as unseen, so the
    // answer is true just when `seen` is false.
    if (renderers->empty() || (renderers->front() && !renderers->front()->IsEnabled())) return !seen;

    // Starting inside out lets the first bounds replace both corners.
    Vec2 least(kFarAway), most(-kFarAway);
    for (const auto& renderer : *renderers) {
        if (!renderer) continue;
        const Rect bounds = renderer->WorldBounds();
        least = glm::min(least, bounds.Min());
        most = glm::max(most, bounds.Max());
    }
    const Camera& camera = Environment().SceneCamera();
    const Vec3 low = camera.WorldToViewportPoint(Vec3(least, 0)), high = camera.WorldToViewportPoint(Vec3(most, 0));
    // The viewport runs from 0 to 1 on both axes. A box from 0.9 to 1.4 is partly inside and
    // counts as seen, as does one that only touches the edge.
    return (low.x <= 1 && low.y <= 1 && high.x >= 0 && high.y >= 0) == seen;
}

}  // namespace zelto
