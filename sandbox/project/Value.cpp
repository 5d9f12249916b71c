/*
 * Turns vectors, colours, rectangles and names into records of a type tag and a stored form, all
 * by way of the tagged constructor.
 */
#include "sandbox/project/Value.h"

#include "sandbox/project/Behavior.h"

namespace sandbox::project {

Value::Value(zelto::Vec2 vector) : Value("Vanter.Vector2", Json::Object({{"x", vector.x}, {"y", vector.y}})) {}

Value::Value(zelto::Vec3 vector)
    : Value("Vanter.Vector3", Json::Object({{"x", vector.x}, {"y", vector.y}, {"z", vector.z}})) {}

Value::Value(zelto::Color color)
    : Value("Vanter.Color", Json::Object({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}})) {}

Value::Value(zelto::Rect rect)
    : Value("Vanter.Rect",
            Json::Object({{"left", rect.x}, {"top", rect.y}, {"width", rect.width}, {"height", rect.height}})) {}

Value ObjectNamed(std::string_view name) {
    // The braced pair picks the constructor with a type tag, so the name is stored under that tag
    // and not as a "System.String".
    return {"WSceneObject", name};
}

Value Key(std::string_view name) {
    return {"Vanter.KeyCode", name};
}

Value BuiltInSound(std::string_view name) {
    return {"Vanter.AudioClip", name};
}

Value ParameterValue(std::string_view name) {
    return {"ILinkableBehavior", Json::Object({{"Behavior Name", name}})};
}

Value CounterValue(std::string_view object, std::string_view counter) {
    // A counter is identified by its object as well as its own name, whereas a slider is
    // identified by name alone.
    return {"WCounterBehavior", Behavior("WCounterBehavior", counter).Set("Object Name", object).Record()};
}

Value SliderValue(std::string_view slider) {
    return {"WSliderBehavior", Behavior("WSliderBehavior", slider).Record()};
}

}  // namespace sandbox::project
