#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/layout/LayoutElement.h"

namespace zelto {

class Sprite;
struct AnimationCurve;
struct CornerRadii;
struct Insets;

// The values that an attribute can hold. Each throws `std::invalid_argument` for a text that is not one.
// Another overload in this namespace makes another type usable in `Fields`.

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, double& value);
void ParseValue(std::string_view text, char32_t& value);
void ParseValue(std::string_view text, std::string& value);
/// One number stands for all components.
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Color& value);
/// "all", "vertical horizontal", "top horizontal bottom" or "top right bottom left".
void ParseValue(std::string_view text, Insets& value);
/// "full", one radius, or four clockwise from the top left.
void ParseValue(std::string_view text, CornerRadii& value);
/// A path in assets/art, or in assets, without its extension.
void ParseValue(std::string_view text, std::shared_ptr<Sprite>& value);
/// Keys "time:value" or "time:value:slope".
void ParseValue(std::string_view text, AnimationCurve& value);

/// An enumerator by its number. `Fields::Choice` reads one by name.
template <class T>
    requires std::is_enum_v<T>
void ParseValue(std::string_view text, T& value) {
    int number = 0;
    ParseValue(text, number);
    value = static_cast<T>(number);
}

template <class T>
void ParseValue(std::string_view text, std::optional<T>& value) {
    ParseValue(text, value.emplace());
}

/// Items with spaces between them.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : SplitWords(text)) ParseValue(word, values.emplace_back());
}

template <class T>
T ParsedValue(std::string_view text) {
    T value{};
    ParseValue(text, value);
    return value;
}

/// The place of `word` among `choices`, which have spaces between them.
int ParseChoice(std::string_view word, std::string_view choices);

/// Runs `step`, and turns a fault that it throws into a `LayoutError` at `source`.
template <class Step>
void AtSource(const LayoutSource& source, Step&& step) {
    try {
        step();
    } catch (const std::invalid_argument& fault) {
        throw LayoutError(source, fault.what());
    }
}

}  // namespace zelto
