/*
 * Turns the text of an attribute into a typed value, with one ParseValue overload for each type.
 * The compound types build on the simple ones: vectors and insets read a list of floats through
 * ParsedValue, and curves split their keys and parse each number. A text that does not fit throws
 * std::invalid_argument, which AtSource can turn into a LayoutError that knows its place.
 */
#include "platform/layout/LayoutValues.h"

#include "platform/core/Services.h"
#include "platform/core/Strings.h"
#include "platform/graphics/Paint.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/Theme.h"
#include "platform/widgets/AnimationCurve.h"

namespace zelto {
namespace {

constexpr float kFullRadius = 10'000;

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, expected));
}

template <class T>
T Checked(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value) Reject(text, expected);
    return *value;
}

// One number fills every component, so "2" gives (2, 2) as a Vec2. Otherwise the count must match
// exactly: "1 2 3" is refused for a Vec2.
template <class Vector>
Vector ParseVector(std::string_view text) {
    const auto numbers = ParsedValue<std::vector<float>>(text);
    if (numbers.size() == 1) return Vector(numbers[0]);
    if (std::ssize(numbers) != Vector::length()) Reject(text, fmt::format("one or {} numbers", Vector::length()));
    Vector vector;
    for (int index = 0; index < Vector::length(); ++index) vector[index] = numbers[index];
    return vector;
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
    value = ParseChoice(text, "false true");
}

void ParseValue(std::string_view text, int& value) {
    value = Checked(Strings::ParseInt(text), text, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
    value = Checked(Strings::ParseFloat(text), text, "a number");
}

void ParseValue(std::string_view text, double& value) {
    value = Checked(Strings::ParseDouble(text), text, "a number");
}

void ParseValue(std::string_view text, char32_t& value) {
    if (Strings::Length(text) != 1) Reject(text, "one character");
    value = Strings::ToCodePoints(text).front();
}

void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
    value = ParseVector<Vec2>(text);
}

void ParseValue(std::string_view text, Vec3& value) {
    value = ParseVector<Vec3>(text);
}

void ParseValue(std::string_view text, Color& value) {
    value = Service<Theme>().ColorOf(text);
}

void ParseValue(std::string_view text, Insets& value) {
    const auto sides = ParsedValue<std::vector<float>>(text);
    if (sides.empty() || sides.size() > 4) Reject(text, "one to four numbers");
    value.top = sides[0];
    // A missing side copies one that is already set, so these lines must keep their order: "4 8"
    // gives top 4, right 8, bottom 4 and left 8.
    value.right = sides.size() > 1 ? sides[1] : value.top;
    value.bottom = sides.size() > 2 ? sides[2] : value.top;
    value.left = sides.size() > 3 ? sides[3] : value.right;
}

void ParseValue(std::string_view text, CornerRadii& value) {
    const Vec4 radii = text == "full" ? Vec4(kFullRadius) : ParseVector<Vec4>(text);
    value = {radii[0], radii[1], radii[2], radii[3]};
}

void ParseValue(std::string_view text, SpritePtr& value) {
    // The art folder is tried first, so a sprite there hides one with the same path outside it.
    value = Sprite::Load(fmt::format("art/{}", text));
    if (!value) value = Sprite::Load(text);
    if (!value) throw std::invalid_argument(fmt::format("unknown sprite '{}'", text));
}

void ParseValue(std::string_view text, AnimationCurve& value) {
    value.keys.clear();
    for (const std::string_view key : SplitWords(text)) {
        const auto parts = SplitWords(key, ':');
        if (parts.size() != 2 && parts.size() != 3) Reject(key, "time:value or time:value:slope");
        const float time = ParsedValue<float>(parts[0]);
        const float slope = parts.size() == 3 ? ParsedValue<float>(parts[2]) : 0;
        // Only a step back in time is refused; a key at the end time itself passes. The first key
        // has nothing to be compared with.
        if (!value.keys.empty() && time < value.EndTime()) Reject(text, "in the order of time");
        value.keys.push_back({time, ParsedValue<float>(parts[1]), slope, slope});
    }
}

// Callers turn the answer into an enum or a bool, so `choices` must list the words in the order of
// those values. Among "a b c", the word "b" starts at 2 and gives 1.
int ParseChoice(std::string_view word, std::string_view choices) {
    int index = 0;
    for (size_t start = 0; start < choices.size(); ++index) {
        // The last word has no space after it, so npos is cut back to the size. `start` then lands
        // past the end, which stops the loop.
        const size_t end = std::min(choices.find(' ', start), choices.size());
        if (choices.substr(start, end - start) == word) return index;
        start = end + 1;
    }
    Reject(word, fmt::format("one of: {}", choices));
}

}  // namespace zelto
