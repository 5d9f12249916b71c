/*
 * Moves, scales or spins an object between its place and a pose off screen or shrunk to almost
 * nothing. The "Transition" text selects a route, which gives the way and the direction. A start
 * waits for the next physics step, takes the current pose as the one on screen, computes the other
 * and lets the tween blend between them, shaped by "Style". Objects that come in are hidden until
 * that step, and those that go out are hidden when the tween ends.
 */
#include "engine/presentation/transitions/WTransitionBehavior.h"

#include <algorithm>

#include "engine/core/BehaviorTable.h"
#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WConstants.h"
#include "engine/core/WSceneObject.h"
#include "foundation/Extensions.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Drawable.h"
#include "platform/graphics/Screen.h"

namespace zelto {
namespace {

constexpr float kVanishingScale = 0.0001f;
constexpr float kSpinDegrees = 180;
constexpr float kSpinInRevealSeconds = 0.3f;
constexpr float kTau = 6.2831855f;

enum class Way { Left, Right, Top, Bottom, Scale, Spin };

// `comesIn` tells whether the object ends on screen; the same way serves both directions, with
// start and end swapped.
struct Route {
    std::string_view name;
    Way way;
    bool comesIn;
};

// The names are both the choices offered for "Transition" and the keys by which it is looked up,
// so they must match stored texts exactly. The first one is the default.
constexpr Route kRoutes[] = {
    {"In from left", Way::Left, true},     {"In from right", Way::Right, true}, {"In from top", Way::Top, true},
    {"In from bottom", Way::Bottom, true}, {"Scale in", Way::Scale, true},      {"Spin in", Way::Spin, true},
    {"Out to left", Way::Left, false},     {"Out to right", Way::Right, false}, {"Out to top", Way::Top, false},
    {"Out to bottom", Way::Bottom, false}, {"Scale out", Way::Scale, false},    {"Spin out", Way::Spin, false},
};

// Null for a name that is not in the table; callers must check.
const Route* RouteNamed(std::string_view name) {
    const Route* route = std::ranges::find(kRoutes, name, &Route::name);
    return route == std::end(kRoutes) ? nullptr : route;
}

struct Pose {
    static Pose Of(const Node& node) { return {node.Position(), node.LocalScale(), node.Angle()}; }

    Vec3 position, scale;
    float angle;
};

/// In the world: around what the object's own node draws, else around its colliders.
Rect BoundsOf(const WSceneObject& object) {
    // With neither a drawable nor colliders the rectangle is a default one.
    if (const auto* drawn = object.GetComponent<Drawable>()) return drawn->WorldBounds();
    return object.Base().ColliderBounds().value_or(Rect{});
}

// The pose at the far end of the route. Scale and spin stay in place; the other ways change one
// screen coordinate, so the object moves straight across the screen.
Pose OffScreenPose(const WSceneObject& object, Way way, const Camera& camera) {
    Pose pose = Pose::Of(object.GetNode());
    if (way == Way::Scale || way == Way::Spin) {
        pose.scale = {kVanishingScale, kVanishingScale, pose.scale.z};
        if (way == Way::Spin) pose.angle -= kSpinDegrees;
        return pose;
    }
    // The distance past the edge is the object's full size on screen. With a screen 1000 wide and
    // an object 200 wide, Left gives x = -200 and Right gives 1200.
    const Vec2 size = Extensions::ToScreenSpace(BoundsOf(object), camera).Size();
    Vec3 point = camera.WorldToScreenPoint(pose.position);
    if (way == Way::Left) point.x = -size.x;
    if (way == Way::Right) point.x = Screen::I().Size().x + size.x;
    if (way == Way::Top) point.y = Screen::I().Size().y + size.y;
    if (way == Way::Bottom) point.y = -size.y;
    // Only x and y come from the screen point; the object keeps its own z and thus its depth.
    pose.position = Vec3(Vec2(camera.ScreenToWorldPoint(point)), pose.position.z);
    return pose;
}

/// A bounce whose later arcs overshoot 1 and do not meet.
float ElasticCurve(float progress) {
    // Each arc is a parabola with its lowest value, `bottom`, at `middle`; a gain above 1 makes it
    // steeper.
    const auto arc = [=](float middle, float gain, float bottom) {
        return 7.5625f * (progress - middle) * (progress - middle) * gain + bottom;
    };
    // The arcs jump where they change: at 0.363636 the value drops from about 1 to about 0.81. The
    // second arc then climbs to about 1.47 before the third begins near 0.98.
    if (progress < 0.363636f) return arc(0, 1, 0);
    if (progress < 0.727272f) return arc(0.445454f, 1.2f, 0.75f);
    if (progress < 0.90909f) return arc(0.658181f, 1.2f, 0.9375f);
    return arc(0.7545454f, 1.2f, 0.984375f);
}

float StrongCurve(float factor) {
    // Slow at both ends and fastest in the middle: 0.25 gives about 0.09, 0.5 gives 0.5. At 0 and
    // 1 it meets the factor.
    return factor - std::sin(kTau * factor) / kTau;
}

float BackCurve(float factor) {
    // Eases StrongCurve once more, separately on each side of the middle, so the ends are flatter
    // still: 0.25 gives about 0.017. The result stays between 0 and 1.
    const float fromMiddle = StrongCurve(factor) * 2 - 1;
    const float rest = 1 - std::abs(fromMiddle);
    return std::copysign(1 - rest * rest, fromMiddle) * 0.5f + 0.5f;
}

}  // namespace

void WTransitionBehavior::Describe(BehaviorTable& table) {
    std::vector<std::string> routes;
    for (const Route& route : kRoutes) routes.emplace_back(route.name);
    table.Identity("Transition", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Transition", "Behaviors/b_transition.png");
    table.AddProperty("Transition", Gui::List, "lbl_dsp_transition", routes.front(), WOptions::List(routes));
    table.AddProperty("Style", Gui::List, "lbl_dsp_style", "None",
                      WOptions::List({"None", "Bouncy", "Elastic", "Back", "Strong"}));
    table.AddProperty("Speed", Gui::Slider, "lbl_dsp_speed", 0.5f, WOptions::Range(0.25f, 10, 0.25f, "s"));
    table.AddProperty("Move on start", Gui::Bool, "lbl_dsp_move_start", true);
    table.AddAction("RunTransition", &WTransitionBehavior::RunTransition, Gui::None, "lbl_dsp_run_transition");
    WTweenBehavior::Describe(table);
}

void WTransitionBehavior::BehaviorSetup() {
    // Kept for clones from the pool, whose nodes may still have the scale at which an earlier
    // transition ended.
    if (const auto* base = GetComponent<WBaseBehavior>()) originalScale = base->GetVector3("Scale");
}

void WTransitionBehavior::RuntimeToggledLogic() {
    if (!behaviorRunning) {
        StopTransition();
        return SetVisible(true);
    }
    // Done before the check below: an object that comes in but does not move on start stays hidden
    // until RunTransition is called.
    if (ComesIn()) SetVisible(false);
    if (!GetBool("Move on start")) return;
    RunTransition();
    // Lets PrepareForOutOfPool repeat the start for an object that has been through it before.
    alreadyCalled = true;
}

void WTransitionBehavior::PrepareForOutOfPool(WBehavior& original) {
    // The scale has to be restored before the transition is run again, because the pose found then
    // counts as the one on screen. After "Scale out", for example, it would still be 0.0001.
    if (const auto* model = dynamic_cast<WTransitionBehavior*>(&original))
        GetNode().SetLocalScale(model->originalScale);
    if (GetText("Transition") == "Spin in") {
        SetVisible(false);
        CallAfter(kSpinInRevealSeconds, [this] { SetVisible(true); });
    }
    if (alreadyCalled && GetBool("Move on start")) RuntimeToggledLogic();
}

void WTransitionBehavior::RunTransition() {
    // Ignored while a tween runs or a start is pending. The scene object is required because its
    // bounds are needed for the pose off screen.
    if (!Transitioning() && !starting.IsRunning() && GetComponent<WSceneObject>()) starting = StartAtNextStep();
}

Routine WTransitionBehavior::StartAtNextStep() {
    // The pose is read only after this wait, so changes made to the node up to then are included.
    co_await NextPhysicsStep();
    SetVisible(true);
    const Route* route = RouteNamed(GetText("Transition"));
    // With an unknown name both poses are the same, so the object stays where it is and remains
    // visible.
    const bool visibleInEndedState = !route || route->comesIn;
    // Controls are measured with the camera of their own layer, since the screen edges lie
    // elsewhere in its world.
    const bool isControl = GetNode().Layer() == WConstants::SceneUILayer;
    const Camera& camera = isControl ? Environment().UICamera() : Environment().SceneCamera();
    Pose end = Pose::Of(GetNode());
    Pose start = route ? OffScreenPose(ThisSceneObject(), route->way, camera) : end;
    // The current pose is where an object that comes in will end, but where one that goes out
    // begins.
    if (!visibleInEndedState) std::swap(start, end);

    const auto step = [=, this](float factor) {
        // The factor falls from 1 to 0. At 0 the curve is skipped so that the end pose is met
        // exactly, and the clamp cuts off what ElasticCurve overshoots.
        const float shareLeft = factor > 0 ? Clamp01(Sample(factor, visibleInEndedState)) : 0;
        GetNode().SetPosition(Lerp(end.position, start.position, shareLeft));
        GetNode().SetLocalScale(Lerp(end.scale, start.scale, shareLeft));
        GetNode().SetAngle(Lerp(end.angle, start.angle, shareLeft));
    };
    // At the end an object that went out is hidden, while one that came in stays visible.
    Tween(step, [=, this] { SetVisible(visibleInEndedState); });
}

float WTransitionBehavior::Sample(float factor, bool visibleInEndedState) const {
    // The bounces happen next to the place on screen, whichever way the object goes.
    const auto bounce = [&](auto curve) { return visibleInEndedState ? 1 - curve(1 - factor) : curve(factor); };
    const std::string& style = GetText("Style");
    if (style == "Bouncy") return bounce(BounceLogic);
    if (style == "Elastic") return bounce(ElasticCurve);
    // Back and Strong are symmetric about the middle, so the same formula fits both directions.
    if (style == "Back") return BackCurve(factor);
    if (style == "Strong") return StrongCurve(factor);
    return factor;
}

bool WTransitionBehavior::ComesIn() const {
    const Route* route = RouteNamed(GetText("Transition"));
    // An unknown name counts as not coming in, so the object is not hidden at the start of a run.
    return route && route->comesIn;
}

void WTransitionBehavior::SetVisible(bool visible) const {
    // Without a WBaseBehavior on the node the visibility is left alone.
    if (auto* base = GetComponent<WBaseBehavior>()) base->SetRender(visible);
}

}  // namespace zelto
