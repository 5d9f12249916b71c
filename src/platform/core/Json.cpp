/*
 * Reads, edits and compares JSON values through shared handles. A handle points to a variant, and
 * a null pointer means a missing value. Reads use `Get`, which gives null for another kind and so
 * leads to a fallback; edits that may change the kind use `Become`. `Storable` keeps missing
 * values out of containers, which `Has` and the comparison of objects rely on.
 */
#include "platform/core/Json.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/core/Format.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Strings.h"

namespace zelto {
namespace {

// Goes through the float's shortest text: 0.1f becomes the double 0.1, where plain widening gives
// 0.10000000149. `to_chars` writes no terminator, so its end pointer bounds the parse.
double ShortestDecimal(float number) {
    char text[32];
    double widened = number;
    std::from_chars(text, std::to_chars(std::begin(text), std::end(text), number).ptr, widened);
    return widened;
}

JsonMembers::iterator FindMember(JsonMembers& members, std::string_view key) {
    return std::find_if(members.begin(), members.end(), [key](const auto& member) { return member.first == key; });
}

// A stored missing value would look to `Has` like an absent member, so it becomes null.
Json Storable(Json value) {
    return value.IsMissing() ? Json(nullptr) : std::move(value);
}

}  // namespace

Json::Json() : value(Value::Of(JsonMembers())) {}
Json::Json(std::nullptr_t) : value(Value::Of(nullptr)) {}
Json::Json(float number) : Json(ShortestDecimal(number)) {}
Json::Json(double number) : value(Value::Of(number)) {}
Json::Json(std::string text) : value(Value::Of(std::move(text))) {}

Json Json::FromBool(bool truth) {
    return Json(Value::Of(truth));
}

Json Json::FromInteger(std::int64_t number) {
    return Json(Value::Of(number));
}

// Adds through `Set`, so a repeated key keeps its first place and takes the last value.
Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    for (const auto& [key, member] : members) object.Set(key, member);
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array(Value::Of(JsonItems()));
    for (const Json& item : items) array.Add(item);
    return array;
}

// Copying the `Value` makes a new list whose items still share their values with the old one, so
// each item is cloned in turn.
Json Json::Clone() const {
    if (!value) return Missing();
    Json copy(std::make_shared<Value>(*value));
    if (auto* items = copy.Get<JsonItems>()) {
        for (Json& item : *items) item = item.Clone();
    } else if (auto* members = copy.Get<JsonMembers>()) {
        for (auto& [key, member] : *members) member = member.Clone();
    }
    return copy;
}

Json::Kind Json::GetKind() const {
    // `Kind` has Missing before the variant's alternatives, hence the 1: null has index 0 and kind
    // 1. The order of both must stay the same.
    return value ? static_cast<Kind>(value->data.index() + 1) : Kind::Missing;
}

std::string Json::AsString(std::string_view fallback) const {
    if (const auto* text = Get<std::string>()) return *text;
    return HasValue() ? Dump() : std::string(fallback);
}

// A double holds every `int` exactly, so the detour through it loses nothing.
int Json::AsInt(int fallback) const {
    return ToInt(AsDouble(fallback));
}

// Integers and whole-number text avoid the double, which is exact only up to 2^53:
// 9007199254740993 would lose its last digit. The fallback is returned directly for the same
// reason. Text such as "1.5" goes through the double and gives 1.
std::int64_t Json::AsLong(std::int64_t fallback) const {
    if (const auto* number = Get<std::int64_t>()) return *number;
    if (const auto* text = Get<std::string>()) {
        if (const auto number = Strings::ParseLong(*text)) return *number;
        if (!Strings::ParseDouble(*text)) return fallback;
    } else if (!IsNumber() && !IsBool()) {
        return fallback;
    }
    return ToLong(AsDouble());
}

float Json::AsFloat(float fallback) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamps first, since casting a double beyond the float's range is undefined. Infinity becomes
    // the largest float.
    return static_cast<float>(std::clamp(AsDouble(fallback), -kLargest, kLargest));
}

double Json::AsDouble(double fallback) const {
    if (const auto* real = Get<double>()) return *real;
    if (const auto* integer = Get<std::int64_t>()) return static_cast<double>(*integer);
    if (const auto* truth = Get<bool>()) return *truth;
    if (const auto* text = Get<std::string>()) return Strings::ParseDouble(*text).value_or(fallback);
    return fallback;
}

bool Json::AsBool(bool fallback) const {
    if (const auto* text = Get<std::string>()) {
        if (const auto truth = Strings::ParseBool(*text)) return *truth;
    }
    // Text that is no truth value may still be a number, so "1" is true. The fallback passes
    // through as 1 or 0.
    return AsDouble(fallback) != 0;
}

// Gives a handle that shares the member's value. For an absent key it is a missing handle with no
// tie to this object, so a `Set` on it leaves the object unchanged.
Json Json::operator[](std::string_view key) const {
    auto* members = Get<JsonMembers>();
    if (!members) return Missing();
    const auto member = FindMember(*members, key);
    return member == members->end() ? Missing() : member->second;
}

Json Json::operator[](std::size_t index) const {
    const auto* items = Get<JsonItems>();
    return items && index < items->size() ? (*items)[index] : Missing();
}

std::size_t Json::Size() const {
    if (const auto* items = Get<JsonItems>()) return items->size();
    if (const auto* members = Get<JsonMembers>()) return members->size();
    return 0;
}

// Copies the list of handles, not the values: a loop over it survives changes to the array, while
// edits to an item still reach it.
JsonItems Json::Items() const {
    const auto* items = Get<JsonItems>();
    return items ? *items : JsonItems();
}

JsonMembers Json::Members() const {
    const auto* members = Get<JsonMembers>();
    return members ? *members : JsonMembers();
}

// Content of the right kind is kept, any other is replaced inside the shared `Value`, so all
// handles to it see the new kind. A missing handle gets a `Value` of its own first.
template <class T>
T& Json::Become() {
    if (auto* content = Get<T>()) return *content;
    if (!value) value = std::make_shared<Value>();
    return value->data.emplace<T>();
}

Json& Json::Set(std::string_view key, Json member) {
    auto& members = Become<JsonMembers>();
    if (const auto known = FindMember(members, key); known != members.end()) {
        known->second = Storable(std::move(member));
    } else {
        members.emplace_back(key, Storable(std::move(member)));
    }
    return *this;
}

Json& Json::SetAt(std::size_t index, Json item) {
    if (auto* items = Get<JsonItems>(); items && index < items->size()) (*items)[index] = Storable(std::move(item));
    return *this;
}

Json& Json::Add(Json item) {
    Become<JsonItems>().push_back(Storable(std::move(item)));
    return *this;
}

bool Json::Remove(std::string_view key) {
    if (!Has(key)) return false;
    // `Has` has shown that this is an object with that key, so neither the pointer nor the search
    // can come up empty.
    auto& members = *Get<JsonMembers>();
    members.erase(FindMember(members, key));
    return true;
}

bool Json::RemoveAt(std::size_t index) {
    auto* items = Get<JsonItems>();
    if (!items || index >= items->size()) return false;
    items->erase(items->begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool Json::operator==(const Json& other) const {
    // Also settles two missing values, so the comparison of `data` below does not meet a null
    // pointer.
    if (value == other.value) return true;
    // Different kinds are equal only as numbers, such as 1 and 1.0.
    if (GetKind() != other.GetKind()) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    const auto* members = Get<JsonMembers>();
    if (!members) return value->data == other.value->data;
    // Keys are unique within an object, so equal sizes and a match for each member here are
    // enough. A key absent from `other` reads as missing, which equals no stored value.
    return Size() == other.Size() && std::all_of(members->begin(), members->end(), [&](const Member& member) {
               return member.second == other[member.first];
           });
}

}  // namespace zelto
