#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Maths.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"

namespace zelto {

class AudioClip;
class Json;
class WBehavior;
class WObject;

struct Color32 {
    bool operator==(const Color32&) const = default;

    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Another game, as a project refers to it.
struct WGameHeader {
    bool operator==(const WGameHeader&) const = default;

    std::string name;
    std::string url;
};

/// The value of a property or of a rule's argument, or none. Copying never allocates.
///
/// Equality is exact and tells kinds apart: the int 3 is not the float 3, nor the text "3". NaN equals itself.
class WValue {
public:
    /// None.
    WValue() = default;
    template <class T>
        requires std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float>
    WValue(T value) : data(value) {}
    WValue(std::string text) : data(std::make_shared<const std::string>(std::move(text))) {}
    WValue(std::string_view text) : WValue(std::string(text)) {}
    WValue(const char* text) : WValue(std::string(text)) {}
    WValue(Vec2 value) : data(value) {}
    WValue(Vec3 value) : data(value) {}
    WValue(Quat value) : data(value) {}
    WValue(Color value) : data(value) {}
    WValue(Color32 value) : data(value) {}
    WValue(Rect value) : data(value) {}
    WValue(KeyCode value) : data(value) {}
    /// A null pointer gives none.
    explicit WValue(WObject* object);
    explicit WValue(std::shared_ptr<AudioClip> clip);
    /// `behavior` must be an `ILinkableBehavior`.
    static WValue LinkTo(WBehavior* behavior);
    explicit WValue(WGameHeader header);
    /// What a project stores under a type tag that the engine does not know. Scalars become their own kinds.
    static WValue FromRaw(const Json& json);

    static const WValue& None();

    bool IsNone() const { return data.index() == 0; }
    bool IsLink() const { return std::holds_alternative<Ref<WBehavior>>(data); }

    /// The value if it is exactly a `T` (bool, int, float, a vector, a colour, ...), else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&data);
    }
    template <class T>
    T* If() {
        return std::get_if<T>(&data);
    }
    const std::string* IfText() const { return Shared<std::string>(); }
    const WGameHeader* IfGameHeader() const { return Shared<WGameHeader>(); }
    const Json* IfRaw() const { return Shared<Json>(); }
    /// Null also when the object or behaviour is gone.
    WObject* Object() const { return Live<WObject>(); }
    WBehavior* Link() const { return Live<WBehavior>(); }

    /// Any number, or text that holds one.
    std::optional<float> ToFloat() const {
        if (const auto* number = If<float>()) return *number;
        return ConvertToFloat();
    }
    /// What reads as a whole number: 7, 7.0f or "7", but not 7.5f.
    std::optional<int> ToInt() const;
    /// A truth value, or "true" or "false" in any case.
    std::optional<bool> ToBool() const;
    /// The text form: "1.5", "1E+07", "True", "(1.0, 2.0, 0.0)", an object's name; empty for none.
    std::string ToText() const;

    bool operator==(const WValue& other) const;
    /// Equal, and not told apart by anything: unlike `==`, 0 and -0 differ, and so do NaNs of other bits.
    bool IsIdenticalTo(const WValue& other) const;

    /// Calls `visitor` with what it holds: `std::monostate` for none, a `Ref` or shared pointer for what is not copied.
    template <class Visitor>
    decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), data);
    }

private:
    template <class T>
    const T* Shared() const {
        const auto* held = If<std::shared_ptr<const T>>();
        return held ? held->get() : nullptr;
    }
    template <class T>
    T* Live() const {
        const auto* held = If<Ref<T>>();
        return held ? held->Get() : nullptr;
    }
    std::optional<float> ConvertToFloat() const;

    std::variant<std::monostate, bool, int, float, Vec2, Vec3, Quat, Color, Color32, Rect, KeyCode,
                 std::shared_ptr<const std::string>, Ref<WObject>, Ref<WBehavior>, std::shared_ptr<AudioClip>,
                 std::shared_ptr<const WGameHeader>, std::shared_ptr<const Json>>
        data;
};

}  // namespace zelto
