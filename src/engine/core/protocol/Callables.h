/*
 * Wraps a typed member function or lambda so that it can be called with a plain behaviour and a
 * `WValue`. `Signature` deduces the behaviour class and parameter type at compile time, and
 * `Adapt` uses them to pick a `Parameter` specialization. Its `Pass` converts the value and calls
 * back only when that succeeds, so a value that does not fit leaves the default result and no
 * call.
 */
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/WBehavior.h"
#include "engine/core/WSceneObject.h"
#include "platform/core/Format.h"

/// Turns a typed member function or lambda into one that takes a `WValue`.
namespace zelto::detail {

/// How a value becomes a parameter of type `T`. `Pass` calls `use` with it, or does nothing if it is of another kind.
template <class T>
struct Parameter;

template <class T>
struct ExactParameter {
    // Converts nothing: the value must hold exactly a `T`. Success is signalled by calling `use`,
    // so a mismatch needs no separate answer.
    static void Pass(const WValue& value, auto use) {
        if (const T* held = value.If<T>()) use(*held);
    }
};

template <>
struct Parameter<int> {
    static constexpr std::string_view kType = "int";
    /// Any number, truncated.
    static void Pass(const WValue& value, auto use) {
        // The whole number is tried first because a float is exact only up to 2^24: 16777217 would
        // arrive as 16777216. Text is not parsed here, so "5" makes no call.
        if (const int* whole = value.If<int>()) return use(*whole);
        if (const float* number = value.If<float>()) use(ToInt(*number));
    }
};
template <>
struct Parameter<bool> : ExactParameter<bool> {
    static constexpr std::string_view kType = "bool";
};
template <>
struct Parameter<Vec3> : ExactParameter<Vec3> {
    static constexpr std::string_view kType = "Vector3";
};
template <>
struct Parameter<Color> : ExactParameter<Color> {
    static constexpr std::string_view kType = "Color";
};
template <>
struct Parameter<KeyCode> : ExactParameter<KeyCode> {
    static constexpr std::string_view kType = "KeyCode";
};
template <>
struct Parameter<std::shared_ptr<AudioClip>> : ExactParameter<std::shared_ptr<AudioClip>> {
    static constexpr std::string_view kType = "AudioClip";
};
template <>
struct Parameter<float> {
    static constexpr std::string_view kType = "float";
    static void Pass(const WValue& value, auto use) {
        // The value's own conversion decides what counts as a number; an empty result makes no
        // call.
        if (const auto number = value.ToFloat()) use(*number);
    }
};
template <>
struct Parameter<std::string> {
    static constexpr std::string_view kType = "string";
    static void Pass(const WValue& value, auto use) {
        if (const std::string* text = value.IfText()) return use(*text);
        // Other kinds arrive in their display form, a live object as its name. No value, or an
        // object that is gone, makes no call instead of passing an empty text.
        if (!value.IsNone() && (!value.If<Ref<WObject>>() || value.Object())) use(value.ToText());
    }
};
template <>
struct Parameter<WObject> {
    static constexpr std::string_view kType = "WObject";
    static void Pass(const WValue& value, auto use) {
        if (WObject* object = value.Object()) use(*object);
    }
};
template <>
struct Parameter<WSceneObject> {
    static constexpr std::string_view kType = "WSceneObject";
    static void Pass(const WValue& value, auto use) {
        // An object that is no scene object is treated like a wrong kind: no call.
        if (WSceneObject* object = value.Object() ? value.Object()->AsSceneObject() : nullptr) use(*object);
    }
};
/// A pointer also takes an object that is absent or gone, as null.
template <class T>
struct Parameter<T*> {
    static constexpr std::string_view kType = Parameter<T>::kType;
    static void Pass(const WValue& value, auto use) {
        // Three cases differ: an absent or gone object calls with null, a fitting one with its
        // address, and anything else, such as a number or an object of the wrong class, makes no
        // call at all.
        const bool isAbsent = value.IsNone() || (value.If<Ref<WObject>>() && !value.Object());
        isAbsent ? use(nullptr) : Parameter<T>::Pass(value, [&](T& object) { use(&object); });
    }
};
template <>
struct Parameter<WGameHeader> {
    static constexpr std::string_view kType = "ApiDataWexorHeader";
    static void Pass(const WValue& value, auto use) {
        if (const WGameHeader* header = value.IfGameHeader()) use(*header);
    }
};

// Without an argument `Parameter` is void, which the functions below test for. Stripping const and
// references lets `const std::string&` select `Parameter<std::string>`. A callable with two
// arguments besides the behaviour does not compile.
template <class Behavior, class Argument = void>
struct Shape {
    using Self = std::remove_cvref_t<Behavior>;
    using Parameter = std::remove_cvref_t<Argument>;
};

// Declared without a body, as it is named only inside `decltype`. Const members have a type of
// their own and need the second overload.
template <class Result, class Behavior, class... Argument>
Shape<Behavior, Argument...> ShapeOfMember(Result (Behavior::*)(Argument...));
template <class Result, class Behavior, class... Argument>
Shape<Behavior, Argument...> ShapeOfMember(Result (Behavior::*)(Argument...) const);
// The lambda's first argument is the behaviour and its second, if any, the parameter. Only a const
// call operator matches, so a `mutable` or generic lambda is refused.
template <class Result, class Lambda, class... Arguments>
Shape<Arguments...> ShapeOfLambda(Result (Lambda::*)(Arguments...) const);

/// The behaviour class and the parameter type, if any, of a member function or of a lambda that takes the behaviour.
template <class Callable>
struct Signature : decltype(ShapeOfLambda(&Callable::operator())) {};
// `Callable{}` is a null member pointer that is never evaluated; only its type matters.
template <class Callable>
    requires std::is_member_function_pointer_v<Callable>
struct Signature<Callable> : decltype(ShapeOfMember(Callable{})) {};

template <class Callable>
constexpr std::string_view ParameterTypeOf() {
    using Type = typename Signature<Callable>::Parameter;
    if constexpr (std::is_void_v<Type>) {
        return "";
    } else {
        return Parameter<Type>::kType;
    }
}

/// Answers the callable's result as a `Result`, or `Result{}` when no call can be made. An action's result is dropped.
template <class Result, bool kIsAction, class Callable>
auto Adapt(Callable callable) {
    using Type = typename Signature<Callable>::Parameter;
    // The callable is copied into the wrapper, which may therefore outlive the registration. The
    // cast below is unchecked: the caller must pass a behaviour of the class `Self`.
    return [callable](WBehavior& behavior, [[maybe_unused]] const WValue& argument) {
        Result result{};
        const auto call = [&](auto&&... parameter) {
            auto& self = static_cast<typename Signature<Callable>::Self&>(behavior);
            // Decided at compile time, because an action that returns void has nothing to assign.
            if constexpr (kIsAction) {
                std::invoke(callable, self, parameter...);
            } else {
                result = std::invoke(callable, self, parameter...);
            }
        };
        if constexpr (std::is_void_v<Type>) {
            call();
        } else if constexpr (kIsAction && std::is_same_v<Type, float>) {
            // An action with a float parameter still runs when there is no argument, with 0. A
            // condition gets no such default and leaves the decision to `Pass`.
            argument.IsNone() ? call(0.0f) : Parameter<float>::Pass(argument, call);
        } else {
            Parameter<Type>::Pass(argument, call);
        }
        return result;
    };
}

}  // namespace zelto::detail
