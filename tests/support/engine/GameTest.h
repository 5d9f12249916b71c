#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/WBaseBehavior.h"
#include "engine/core/WSceneObject.h"
#include "sandbox/project/Project.h"
#include "support/RuntimeTest.h"
#include "support/engine/GameHost.h"

namespace zelto {

/// `On`, `Each`, `OnSystem`, `ObjectNamed` and the rest, for the tests' games.
using namespace sandbox::project;

/// For tests written as small games: fill in `game`, `Play`, run frames of 1/30 s, and look.
///
///     game.AddObject("Ball").At(0, 1);
///     game.Always(On("Ball").Call("MoveUp", 2.0));
///     Play(1);
///     EXPECT_EQ(Position("Ball"), Vec2(0, 3));
///
/// The screen is 1024 x 576 during a run, or 576 x 1024 for a portrait game.
class GameTest : public RuntimeTest {
protected:
    /// Loads `game` without starting it; throws if that fails.
    void Load();
    /// Loads `game`, starts a run and plays that many frames.
    void Play(int frames = 0);
    void Run() { Environment().Run(); }
    void Stop() { Environment().Stop(); }

    /// These make an asset that `game` can name. 300 pixels are one metre.
    void AddImage(const std::string& assetId, int width = 300, int height = 300, Color color = Color::White());
    void AddAsset(const std::string& assetId, Bytes file) { host.assets[assetId] = std::move(file); }

    WEnvironmentManager& Environment() const { return host.Environment(); }
    /// The first of that name. These throw if there is none.
    WSceneObject& SceneObject(std::string_view name) const;
    WBehavior& BehaviorOf(std::string_view object, std::string_view behavior = "Base") const;
    template <class T>
    T& BehaviorOf(std::string_view object, std::string_view behavior) const {
        return dynamic_cast<T&>(BehaviorOf(object, behavior));
    }
    /// The model, then its clones in play.
    std::vector<WSceneObject*> AllNamed(std::string_view name) const;

    WValue Property(std::string_view object, std::string_view behavior, WName property) const {
        return BehaviorOf(object, behavior).PropertyValue(property);
    }
    /// Of the node, in metres.
    Vec2 Position(std::string_view object) const { return SceneObject(object).GetNode().LocalPosition(); }
    /// The current value of a global number, time or angle.
    float Parameter(std::string_view name) const { return BehaviorOf("Varialbe", name).GetFloat("CurrentValue"); }
    const std::vector<float>& Scores() const { return host.scores; }

    /// These call an action, or ask a condition, as a rule would.
    void Call(std::string_view object, std::string_view behavior, WName action, const WValue& argument = {}) const;
    bool Holds(std::string_view object, std::string_view behavior, WName condition, const WValue& argument = {}) const;
    /// An object as an argument.
    WValue Argument(std::string_view object) const { return WValue(&SceneObject(object)); }

    /// Where the scene camera shows a point given in metres.
    Vec2 ScreenPoint(Vec2 metres) const;
    /// Each of these feeds real input and runs the one frame in which it arrives. Points are pixels of the screen.
    void Press(Vec2 screenPoint);
    void DragTo(Vec2 screenPoint);
    void Release();
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    /// Presses and releases: two frames.
    void Tap(Vec2 screenPoint);

    Project game;
    GameHost host{*this};
};

/// Matches a `Vec2` to within `tolerance` on each axis.
::testing::Matcher<Vec2> Near(Vec2 expected, float tolerance = 1e-3f);

void PrintTo(const WValue& value, std::ostream* out);

}  // namespace zelto
