/*
 * Turns the pointer's state in each frame of a run into a phase, a point and at most one swipe.
 * `Update` first clears phase and swipe, then lets a handler record phase and point through
 * `Note`, and last measures the drag from where it began. The point is kept while nothing is
 * pressed.
 */
#include "engine/core/parameters/WGlobalLastTouchPositionBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"

namespace zelto {
namespace {

using Swipe = WGlobalLastTouchPositionBehavior::Swipe;

/// In pixels of the screen.
constexpr float kSwipeSensitivity = 90;

// The longer axis decides: (100, -40) is Right and (-30, -95) is Down. An exact diagonal such as
// (70, 70) is None.
Swipe DirectionOf(Vec2 way) {
    if (std::abs(way.x) > std::abs(way.y)) return way.x >= 0 ? Swipe::Right : Swipe::Left;
    if (std::abs(way.x) < std::abs(way.y)) return way.y > 0 ? Swipe::Up : Swipe::Down;
    return Swipe::None;
}

}  // namespace

// The point ends up in the root object's own space, not in that of the world.
void WGlobalTouchBehavior::Note(Phase newPhase, Vec2 point) {
    phase = newPhase;
    lastTouch = Environment().RootObject().InverseTransformPoint(Environment().SceneCamera().ScreenToWorldPoint(point));
}

void WGlobalLastTouchPositionBehavior::Describe(BehaviorTable& table) {
    table.Identity("Last Touch Coord", BehaviorAttribute::Unserializable, {1, 0, 0});
}

void WGlobalLastTouchPositionBehavior::Update() {
    if (!behaviorRunning) return;
    phase = Phase::None;
    swipe = Swipe::None;

    // The first finger is also the mouse, so this one view serves both.
    const Input& input = Input::I();
    const Vec2 pointer = input.MousePosition();
    if (input.MouseButtonDown(0)) {
        startTouch = pointer;
        TouchesBeganHandler(pointer);
    } else if (input.MouseButton(0)) {
        TouchesMovedHandler(pointer);
    } else {
        // Cleared ahead of the swipe test, so the frame of the release cannot give a swipe.
        startTouch.reset();
        if (input.MouseButtonUp(0)) TouchesEndedHandler(pointer);
    }

    // A drag from (100, 100) to (200, 120) has gone about 102 and gives Right. Dropping the start
    // then keeps the rest of the drag from giving another.
    if (startTouch && glm::distance(pointer, *startTouch) > kSwipeSensitivity) {
        swipe = DirectionOf(pointer - *startTouch);
        startTouch.reset();
    }
}

void WGlobalLastTwoTouchPositionBehavior::Describe(BehaviorTable& table) {
    table.Identity("Last Two Touch Coord", BehaviorAttribute::Unserializable, {1, 0, 0});
}

}  // namespace zelto
