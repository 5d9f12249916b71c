#pragma once

#include "platform/graphics/LineRenderer.h"
#include "platform/physics/Body.h"
#include "support/engine/GameTest.h"

namespace zelto {

class MotionTest : public GameTest {
protected:
    /// Until the on-screen controls have appeared and their behaviours have come alive.
    static constexpr double kWarmUp = 0.7;

    /// A box 0.4 metres wide.
    Object AddCrate(std::string_view name, float x = 0, float y = 0) {
        return game.AddObject(name).At(x, y).Box(0.4f, 0.4f);
    }
    /// Its top is at y = -1.2, so that a crate rests at -1.
    void AddFloor() { game.AddObject("Floor").At(0, -1.4f).Box(20, 0.4f); }

    Node& NodeOf(std::string_view object) const { return SceneObject(object).GetNode(); }
    Body& BodyOf(std::string_view object) const { return SceneObject(object).Rigidbody(); }
    /// In metres a second.
    Vec2 Velocity(std::string_view object) const { return SceneObject(object).Velocity(); }
    /// In metres, whatever its node hangs under.
    Vec2 WorldPosition(std::string_view object) const { return NodeOf(object).Position() / 10.0f; }
    /// From -180 to 180.
    float Angle(std::string_view object) const { return std::remainder(NodeOf(object).Angle(), 360.0f); }
    LineRenderer& LineOf(std::string_view object) const {
        return *Ref<LineRenderer>(NodeOf(object).GetComponentInChildren<LineRenderer>());
    }
    void Remove(std::string_view object) { Environment().RemoveObject(SceneObject(object)); }

    /// Loads the game and plays `run` on it twice, stopping and starting in between as a restart does.
    void PlayTwice(const std::function<void()>& run) {
        Load();
        for (const char* which : {"first run", "second run"}) {
            SCOPED_TRACE(which);
            Run();
            run();
            Stop();
        }
    }
};

}  // namespace zelto
