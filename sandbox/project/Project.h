#pragma once

#include <string>
#include <string_view>

#include "sandbox/project/Object.h"
#include "sandbox/project/Rule.h"

namespace sandbox::project {

/// Writes a game project of one scene (docs/game-format.md). Tests, benchmarks and the sample games are made with it:
///
///     Project game;
///     game.AddNumber("Score");
///     game.AddObject("Ball").At(0, 1).Sprite("ball");
///     game.When(On("Ball").Call("TouchDown")).Do(OnParameter("Score").Call("Increase"));
///
/// At the default zoom the camera shows about 6.4 x 3.6 metres around the origin, or 3.6 x 6.4 in portrait.
class Project {
public:
    Project();

    Object AddObject(std::string_view name);

    /// Rules are evaluated in the order they are added. One without conditions acts in every frame.
    Rule AddRule(std::string_view name = {});
    Rule When(const Phrase& condition) { return AddRule().When(condition); }
    Rule AtStart() { return When(OnSystem().Call("SceneStart")); }
    Rule Always(const Phrase& action) { return AddRule().Do(action); }

    /// Global parameters; set "IsInteger", "IsRandom" and the like on the result.
    Behavior AddNumber(std::string_view name, float start = 0);
    Behavior AddTime(std::string_view name, float start = 0);
    Behavior AddAngle(std::string_view name, float start = 0);
    Behavior AddCoord(std::string_view name, zelto::Vec3 start = zelto::Vec3(0));

    /// Names the global parameter, or the object with a score label, timer label or score bar, that `SendScore` reads.
    Behavior ScoreFrom(std::string_view source);

    /// The scene's settings.
    Behavior System() const { return system; }
    Behavior Camera() const { return camera; }
    void Portrait() { system.Set("Orientation", "Portrait"); }
    void Background(std::string_view assetId);

    /// Lists a "Sprite", "Gif" or "Sound" for the preload; `Object` does so for its own.
    void AddAsset(std::string_view type, std::string_view assetId);

    /// The document and its one scene record, open to any edit.
    Json Document() const { return document; }
    Json SceneRecord() const { return scene; }
    std::string Text() const { return document.Dump(); }

private:
    Behavior AddParameter(std::string_view type, std::string_view name, const Value& start);

    Behavior system{"WSystemBehavior", "System"};
    Behavior camera{"WCameraBehavior", "Camera"};
    Json scene;
    Json document;
};

}  // namespace sandbox::project
