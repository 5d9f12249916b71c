/*
 * Converts the node's position to screen pixels, corrects it against a measured frame and converts
 * it back. Nothing happens until ComputesOffsets has first filled in the frame, one frame after a
 * run starts. Update and LateUpdate share KeepInFrame: it either wraps the point round or clamps
 * it to an edge, and in the clamping case Update also lets React change the body's motion.
 */
#include "engine/motion/movement/WStayInFrameBehavior.h"

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/WUtils.h"
#include "engine/core/system/WSystemBehavior.h"
#include "engine/motion/MotionUtils.h"
#include "engine/motion/movement/WBulletMovementBehavior.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/physics/Body.h"

namespace zelto {
namespace {

/// The share of its speed that "Collide" leaves a body.
constexpr float kCollideBounciness = 0.25f;
/// An object that was put on an edge may come back from the world this far beyond it; that is no second crossing.
constexpr float kRounding = 0.01f;

}  // namespace

void WStayInFrameBehavior::Describe(BehaviorTable& table) {
    const auto reactions = WOptions::List({"Wrap Around", "Stop", "Reflect", "Collide"});

    table.Identity("Stay In Frame", BehaviorAttribute::AdditionalFunctionality);
    table.AddCategoryIcon("Stay In Frame", "Behaviors/b_bound.png");
    MotionUtils::DescribeActive(table);
    table.AddProperty("Reaction", Gui::List, "lbl_dsp_react", "Reflect", reactions);
    table.AddAction("SetReaction", Sets<std::string>("Reaction"), Gui::List, "lbl_dsp_set_react", "Reflect", reactions);
    table.AddCondition("IsReaction", Equals<std::string>("Reaction"), Gui::List, "lbl_dsp_react", "Reflect", reactions);
    table.AddProperty("Padding", Gui::Slider, "lbl_dsp_padding", 0.0f, WOptions::Range(0, 100, 1, "px"));
}

void WStayInFrameBehavior::RuntimeToggledLogic() {
    if (behaviorRunning) ComputesOffsets();
}

Task<> WStayInFrameBehavior::ComputesOffsets() {
    co_await NextFrame();
    const Vec2 screen = Screen::I().Size();
    const WSystemBehavior& system = Environment().SystemBehavior();
    // The width follows from the screen's height. On an upright screen of 1200 by 2000 with an
    // OrthMult of 2 it is 1000, which leaves 100 at each side, so the frame runs from 100 to 1100.
    const float width = system.IsLandscape() ? screen.y * system.OrthMult() : screen.y / system.OrthMult();
    // Zero when the frame is wider than the screen, which then starts at the left edge; Clamp cuts
    // off the rest with pixelWidth.
    const float offset = std::nearbyint(std::max(screen.x - width, 0.0f) / 2);
    const float vertOffset = std::nearbyint(Environment().Display().HeightOffset().y / 2);
    frame = Rect{offset, vertOffset, width, screen.y - 2 * vertOffset};
    pixelWidth = screen.x;
}

void WStayInFrameBehavior::Update() {
    KeepInFrame(true);
}

void WStayInFrameBehavior::LateUpdate() {
    // The rules and the routines have moved the object since; the properties show where it is drawn. The body has
    // reacted to this frame's crossing already, and a second reaction would turn a reflection back outwards.
    if (KeepInFrame(false)) ThisSceneObject().Base().CatchUpWithNode();
}

bool WStayInFrameBehavior::KeepInFrame(bool react) {
    if (!behaviorRunning || !frame || !GetBool("Active")) return false;
    const Camera& camera = Environment().CameraOfLayer(GetNode().Layer());
    const Vec3 onScreen = camera.WorldToScreenPoint(GetNode().Position());

    Vec2 point(onScreen);
    if (GetText("Reaction") == "Wrap Around") {
        point = Wrap(point);
    } else if (const auto normal = Clamp(point); normal && react) {
        React(*normal);
    }
    // The point began as a copy, so it is exactly equal unless Wrap or Clamp changed it. Leaving
    // here spares an untouched node the rounding of a trip through the camera.
    if (point == Vec2(onScreen)) return false;
    // Hands back the depth from the first conversion, so the node moves across the view and not
    // along it.
    const Vec3 position = camera.ScreenToWorldPoint(Vec3(point, onScreen.z));
    if (!WUtils::IsFinite(position)) return false;
    GetNode().SetPosition(position);
    return true;
}

Vec2 WStayInFrameBehavior::Wrap(Vec2 point) const {
    for (const int axis : {0, 1}) {
        // Shifts by one whole frame, so the overshoot is kept: in a frame from 0 to 1000, -30
        // becomes 970. A point more than a frame away needs several calls.
        if (point[axis] < frame->Min()[axis]) point[axis] += frame->Size()[axis];
        if (point[axis] > frame->Max()[axis]) point[axis] -= frame->Size()[axis];
    }
    return point;
}

std::optional<Vec2> WStayInFrameBehavior::Clamp(Vec2& point) const {
    const float padding = GetFloat("Padding");
    const Vec2 least = frame->Min() + padding;
    // With a frame from 100 to 1100 and a padding of 20, x is held between 120 and 1080.
    const Vec2 most = frame->Min() + Vec2(std::min(frame->width, pixelWidth), frame->height) - padding;

    std::optional<Vec2> normal;
    const auto keepTo = [&](int axis, float edge, float inwards) {
        // `inwards` makes the overshoot positive at either edge: 120 - 110 at the lower one, (1080
        // - 1090) * -1 at the upper one. The negated test leaves a NaN point alone.
        if (!((edge - point[axis]) * inwards > kRounding)) return;
        point[axis] = edge;
        // Replaces an earlier normal, so in a corner the position is corrected on both axes while
        // the body reacts to one edge.
        normal = Vec2(0);
        (*normal)[axis] = inwards;
    };
    for (const int axis : {0, 1}) keepTo(axis, least[axis], 1);
    for (const int axis : {0, 1}) keepTo(axis, most[axis], -1);
    return normal;
}

void WStayInFrameBehavior::React(Vec2 normal) {
    const std::string& reaction = GetText("Reaction");
    // Clears the spin alone; it is Clamp that holds the object on the edge.
    if (reaction == "Stop") return rigidbody->SetAngularVelocity(0);

    const float bounciness = reaction == "Collide" ? kCollideBounciness : 1;
    // Reflecting flips the part along the normal: (4, -2) against (0, 1) becomes (4, 2), and
    // "Collide" then leaves (1, 0.5).
    rigidbody->SetVelocity(glm::reflect(rigidbody->Velocity(), normal) * bounciness);
    auto* bullet = GetComponent<WBulletMovementBehavior>();
    if (bullet && bullet->IsActive() && reaction == "Reflect") bullet->ReflectVelocity(normal);
}

}  // namespace zelto
