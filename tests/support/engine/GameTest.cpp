/*
 * Builds a running game from the project in `game` and steps it frame by frame. The text goes
 * through the host, the run starts, and from then on the lookups read the live environment by
 * name. Lookups of one object or behaviour throw on a missing name, so a misspelt name ends the
 * test. Input helpers queue their events first and then run one frame, in which the game receives
 * them.
 */
#include "support/engine/GameTest.h"

#include "engine/core/WSavedStateManager.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"

namespace zelto {
namespace {

MATCHER_P2(IsNearPoint, expected, tolerance,
           fmt::format("is within {} of ({}, {})", tolerance, expected.x, expected.y)) {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // The axes are judged apart and the bound is inclusive: with a tolerance of 0.5, (3.5, 4.5)
    // matches (3, 4).
    return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance;
}

}  // namespace

void GameTest::Load() {
    if (!host.Load(game.Text())) throw std::runtime_error(WSavedStateManager::GetInstance()->Failure());
}

void GameTest::Play(int frames) {
    Load();
    Run();
    RunFrames(frames);
}

void GameTest::AddImage(const std::string& assetId, int width, int height, Color color) {
    const std::string png = Texture::Create(width, height, Pixel::From(color))->EncodePng();
    AddAsset(assetId, Bytes(png.begin(), png.end()));
}

WSceneObject& GameTest::SceneObject(std::string_view name) const {
    // The name may belong to an object that is not a scene object, which counts as missing here.
    WObject* object = Environment().GetObject(name);
    if (!object || !object->AsSceneObject()) throw std::runtime_error(fmt::format("No scene object \"{}\"", name));
    return *object->AsSceneObject();
}

WBehavior& GameTest::BehaviorOf(std::string_view object, std::string_view behavior) const {
    const WObject* holder = Environment().GetObject(object);
    WBehavior* found = holder ? holder->GetBehaviorByName(behavior) : nullptr;
    if (!found) throw std::runtime_error(fmt::format("No behaviour \"{}\" on \"{}\"", behavior, object));
    return *found;
}

std::vector<WSceneObject*> GameTest::AllNamed(std::string_view name) const {
    auto objects = Environment().SceneObjects();
    // Leaves an empty list, not an exception, when no object has the name.
    std::erase_if(objects, [&](const WSceneObject* object) { return object->Name() != name; });
    return objects;
}

void GameTest::Call(std::string_view object, std::string_view behavior, WName action, const WValue& argument) const {
    BehaviorOf(object, behavior).InvokeMethod(action, argument);
}

bool GameTest::Holds(std::string_view object, std::string_view behavior, WName condition,
                     const WValue& argument) const {
    return BehaviorOf(object, behavior).InvokeMethod(condition, argument) == WValue(true);
}

Vec2 GameTest::ScreenPoint(Vec2 metres) const {
    // Metres are local to the root object, so they become a world point before the camera projects
    // them.
    return Environment().SceneCamera().WorldToScreenPoint(Environment().RootObject().TransformPoint(Vec3(metres, 0)));
}

void GameTest::Press(Vec2 screenPoint) {
    // The move is queued ahead of the button, so the press lands on the new point.
    Input::I().FeedMouseMove(screenPoint);
    PressKey(KeyCode::Mouse0);
}

void GameTest::DragTo(Vec2 screenPoint) {
    Input::I().FeedMouseMove(screenPoint);
    RunFrame();
}

void GameTest::Release() {
    // Nothing moves the pointer here, so the button comes up wherever it was last fed.
    ReleaseKey(KeyCode::Mouse0);
}

void GameTest::PressKey(KeyCode key) {
    Input::I().FeedKey(key, true);
    RunFrame();
}

void GameTest::ReleaseKey(KeyCode key) {
    Input::I().FeedKey(key, false);
    RunFrame();
}

void GameTest::Tap(Vec2 screenPoint) {
    Press(screenPoint);
    Release();
}

::testing::Matcher<Vec2> Near(Vec2 expected, float tolerance) {
    return IsNearPoint(expected, tolerance);
}

void PrintTo(const WValue& value, std::ostream* out) {
    *out << WProperty::ToJSON(value).Dump();
}

}  // namespace zelto
