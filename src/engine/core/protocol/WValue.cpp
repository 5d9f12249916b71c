/*
 * Creates, converts and compares values that hold one of several kinds. Null pointers become "no
 * value" on construction, so the visitors here dereference clips, texts and headers without a
 * test. References to objects and behaviours can go dead later and are tested at each use.
 * Conversions answer an empty optional when the held kind does not fit.
 */
#include "engine/core/protocol/WValue.h"

#include <array>
#include <bit>

#include "engine/core/WBehavior.h"
#include "engine/core/WObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"

namespace zelto {
namespace {

// Types that consist of floats alone, so that their bits can be viewed as an array. `Color32`
// holds bytes and is compared by its own operator.
template <class T>
concept MadeOfFloats = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                       std::same_as<T, Quat> || std::same_as<T, Color> || std::same_as<T, Rect>;

template <class T>
bool Same(const T& left, const T& right) {
    return left == right;
}

template <MadeOfFloats T>
bool Same(const T& left, const T& right) {
    using Floats = std::array<float, sizeof(T) / sizeof(float)>;
    // NaN counts as equal to NaN; otherwise a value containing one would differ even from itself.
    // 0.0 and -0.0 are equal too.
    return std::ranges::equal(std::bit_cast<Floats>(left), std::bit_cast<Floats>(right),
                              [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); });
}

template <class T>
bool Same(const std::shared_ptr<const T>& left, const std::shared_ptr<const T>& right) {
    // The same payload needs no look at its content; separate payloads are equal when their
    // contents are. Neither pointer may be null.
    return left == right || *left == *right;
}

template <class T>
bool Identical(const T& left, const T& right) {
    return Same(left, right);
}

// Compares bits, not numbers: 0.0 and -0.0 differ here although `Same` calls them equal, and two
// NaNs match only with the same bits.
template <MadeOfFloats T>
bool Identical(const T& left, const T& right) {
    return std::bit_cast<std::array<std::byte, sizeof(T)>>(left) ==
           std::bit_cast<std::array<std::byte, sizeof(T)>>(right);
}

// The form for display. Digits are cut, so a vector or colour cannot be restored exactly from its
// text: `Vec2(1, 2.5)` gives "(1.0, 2.5)", but finer fractions are lost.
struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return ToText(value); }
    std::string operator()(int value) const { return ToText(value); }
    std::string operator()(float value) const { return ToText(value); }
    std::string operator()(Vec2 v) const { return Format("({0:F1}, {1:F1})", v.x, v.y); }
    std::string operator()(Vec3 v) const { return Format("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z); }
    std::string operator()(Quat q) const { return Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", q.x, q.y, q.z, q.w); }
    std::string operator()(Color c) const { return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", c.r, c.g, c.b, c.a); }
    std::string operator()(Color32 c) const { return Format("RGBA({0}, {1}, {2}, {3})", c.r, c.g, c.b, c.a); }
    std::string operator()(Rect r) const {
        return Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", r.x, r.y, r.width, r.height);
    }
    std::string operator()(KeyCode key) const { return KeyName(key); }
    std::string operator()(const std::shared_ptr<const std::string>& text) const { return *text; }
    // An object that is gone yields an empty text, the same as no value.
    std::string operator()(const Ref<WObject>& object) const { return object ? object->Name() : ""; }
    std::string operator()(const Ref<WBehavior>& link) const { return link ? link->BehaviorName() : ""; }
    std::string operator()(const AudioClipPtr& clip) const { return clip->Name(); }
    std::string operator()(const std::shared_ptr<const WGameHeader>& header) const { return header->name; }
    std::string operator()(const std::shared_ptr<const Json>& raw) const { return raw->Dump(); }
};

}  // namespace

WValue::WValue(WObject* object) {
    // A null pointer leaves the value empty instead of holding a dead reference, so `IsNone` is
    // true for it.
    if (object) data.emplace<Ref<WObject>>(object);
}

WValue::WValue(std::shared_ptr<AudioClip> clip) {
    if (clip) data = std::move(clip);
}

WValue::WValue(WGameHeader header) : data(std::make_shared<const WGameHeader>(std::move(header))) {}

// Names the alternative explicitly, which keeps a link to a behaviour apart from a reference to an
// object. Null gives no value.
WValue WValue::LinkTo(WBehavior* behavior) {
    WValue link;
    if (behavior) link.data.emplace<Ref<WBehavior>>(behavior);
    return link;
}

WValue WValue::FromRaw(const Json& json) {
    switch (json.GetKind()) {
        case Json::Kind::Missing:
        case Json::Kind::Null: return {};
        case Json::Kind::Bool: return json.AsBool();
        case Json::Kind::Integer: return json.AsInt();
        case Json::Kind::Real: return json.AsFloat();
        case Json::Kind::Text: return json.AsString();
        // Only these two kinds stay JSON. They are cloned below, because copies of a `Json` can
        // share their content and a later change to the source would show in this value.
        case Json::Kind::Array:
        case Json::Kind::Object: break;
    }
    WValue raw;
    raw.data = std::make_shared<const Json>(json.Clone());
    return raw;
}

// One object that lives as long as the program, so the reference may be kept.
const WValue& WValue::None() {
    static const WValue none;
    return none;
}

// Covers only whole numbers and text. A value that already holds a float gives an empty result
// here, so the caller must test for that first.
std::optional<float> WValue::ConvertToFloat() const {
    if (const auto* whole = If<int>()) return static_cast<float>(*whole);
    const std::string* text = IfText();
    return text ? Strings::ParseFloat(*text) : std::nullopt;
}

std::optional<int> WValue::ToInt() const {
    if (const auto* whole = If<int>()) return *whole;
    if (const std::string* text = IfText()) return Strings::ParseInt(*text);
    // A float goes through its text, so `ParseInt` decides which ones count as whole.
    // `Parameter<int>` differs: it truncates.
    return If<float>() ? Strings::ParseInt(ToText()) : std::nullopt;
}

// Numbers are not taken as truth values: 1 gives an empty result, not true.
std::optional<bool> WValue::ToBool() const {
    if (const auto* truth = If<bool>()) return *truth;
    const std::string* text = IfText();
    return text ? Strings::ParseBool(*text) : std::nullopt;
}

std::string WValue::ToText() const {
    return Visit(TextForm{});
}

bool WValue::operator==(const WValue& other) const {
    // Both must hold the same kind, so the int 1 and the float 1.0 are unequal. The visitor relies
    // on this test, since `If` on another kind would give it a null pointer to dereference.
    if (data.index() != other.data.index()) return false;
    return Visit([&]<class T>(const T& held) { return Same(held, *other.If<T>()); });
}

// Stricter than `==` only for kinds made of floats; for the others `Identical` falls back to
// `Same`. A change from 0.0 to -0.0 is noticed here but not by `==`.
bool WValue::IsIdenticalTo(const WValue& other) const {
    if (data.index() != other.data.index()) return false;
    return Visit([&]<class T>(const T& held) { return Identical(held, *other.If<T>()); });
}

}  // namespace zelto
