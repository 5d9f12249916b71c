#pragma once

#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Maths.h"

namespace sandbox::project {

using zelto::Json;

/// A value record of the project format. The kind counts: 3 is a whole number, 3.0 and 3.0f are floats.
class Value {
public:
    Value(bool value) : Value("System.Boolean", value) {}
    Value(int value) : Value("System.Int32", value) {}
    Value(float value) : Value("System.Single", value) {}
    Value(double value) : Value(static_cast<float>(value)) {}
    Value(const char* text) : Value("System.String", text) {}
    Value(const std::string& text) : Value("System.String", text) {}
    Value(std::string_view text) : Value("System.String", text) {}
    Value(zelto::Vec2 vector);
    Value(zelto::Vec3 vector);
    Value(zelto::Color color);
    Value(zelto::Rect rect);
    /// Any type tag with its stored form.
    Value(std::string_view type, Json stored) : record(Json::Object({{"type", type}, {"value", std::move(stored)}})) {}

    const Json& Record() const { return record; }

private:
    Json record;
};

/// The scene object of that name.
Value ObjectNamed(std::string_view name);
/// "Space", "LeftArrow", "Mouse0", ...
Value Key(std::string_view name);
Value BuiltInSound(std::string_view name);

/// These stand for the value that a global parameter, a counter or a slider has at the time of the call.
Value ParameterValue(std::string_view name);
Value CounterValue(std::string_view object, std::string_view counter);
Value SliderValue(std::string_view slider);

}  // namespace sandbox::project
