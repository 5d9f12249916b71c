#pragma once

#include <optional>

#include "engine/core/parameters/WGlobalBehavior.h"

namespace zelto {

/// What the touch parameters share: where the pointer last was, in metres, and its state in this frame.
class WGlobalTouchBehavior : public WGlobalSystemBehavior {
public:
    enum class Phase { None, Down, Held, Up };

    Phase TouchPhase() const { return phase; }
    WValue RawValue() override { return lastTouch; }

    /// These take a point of the screen.
    void TouchesBeganHandler(Vec2 point) { Note(Phase::Down, point); }
    void TouchesMovedHandler(Vec2 point) { Note(Phase::Held, point); }
    void TouchesEndedHandler(Vec2 point) { Note(Phase::Up, point); }

protected:
    Phase phase = Phase::None;

private:
    void Note(Phase newPhase, Vec2 point);

    Vec3 lastTouch{0};
};

/// "Last Touch Coord": follows the primary pointer during a run, for the System behaviour's touch and swipe conditions.
class WGlobalLastTouchPositionBehavior final : public WGlobalTouchBehavior {
public:
    enum class Swipe { None, Up, Down, Right, Left };

    static void Describe(BehaviorTable& table);

    /// Lasts one frame; a drag gives at most one.
    Swipe CurrentSwipe() const { return swipe; }

private:
    void Update() override;

    Swipe swipe = Swipe::None;
    /// Where the drag began, while it can still become a swipe.
    std::optional<Vec2> startTouch;
};

/// "Last Two Touch Coord": its twin for two fingers. Projects can name the class, but nothing feeds it.
class WGlobalLastTwoTouchPositionBehavior final : public WGlobalTouchBehavior {
public:
    static void Describe(BehaviorTable& table);
};

}  // namespace zelto
