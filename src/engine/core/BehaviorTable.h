#pragma once

#include <string>
#include <string_view>

#include "engine/core/WBehavior.h"
#include "engine/core/protocol/Callables.h"

namespace zelto {

/// What a behaviour class's `Describe` writes its registrations into, one line each; see docs/behaviours.md.
///
/// An action or condition is a member function, a lambda that takes the behaviour first, or one of the shorthands
/// below. Its one parameter, if any, is a `float`, `int`, `bool`, `const std::string&`, `Vec3`, `Color`, `KeyCode`,
/// `const AudioClipPtr&`, `const WGameHeader&`, `WObject&` or `WSceneObject&`. The last two may be pointers, for a
/// call that is made even without the object.
class BehaviorTable {
public:
    explicit BehaviorTable(BehaviorClass& described) : described(described) {}

    /// The default behaviour name, which also becomes the category of the registrations that follow.
    void Identity(std::string defaultName, int attributeMask, WVersion version = {2, 0, 0});
    /// The category of the registrations that follow; `.In(category)` overrides it for one.
    void Category(std::string name) { category = std::move(name); }
    /// `iconPath` is such as "Behaviors/b_drag.png".
    void AddCategoryIcon(std::string categoryName, std::string_view iconPath);

    /// The first registration of a name wins.
    WProperty& AddProperty(std::string name, Gui gui, std::string displayName, WValue value = {},
                           WOptions options = {});

    template <class Callable>
    WProperty& AddAction(std::string name, Callable action, Gui gui, std::string displayName, WValue value = {},
                         WOptions options = {}) {
        return AddMethod(
            {Descriptor(std::move(name), gui, std::move(displayName), std::move(value), std::move(options)), false,
             detail::ParameterTypeOf<Callable>(), detail::Adapt<bool, true>(action)});
    }

    template <class Callable>
    WProperty& AddCondition(std::string name, Callable condition, Gui gui, std::string displayName, WValue value = {},
                            WOptions options = {}) {
        return AddMethod(
            {Descriptor(std::move(name), gui, std::move(displayName), std::move(value), std::move(options)), true,
             detail::ParameterTypeOf<Callable>(), detail::Adapt<bool, false>(condition)});
    }

    /// The property "Active", which is true at first, and its action "SetActive".
    void AddActiveSwitch();

    /// Lets rules reach an operation that is not registered. Each such call logs an error.
    template <class Callable>
    void AddFallback(WName name, Callable operation) {
        described.operations.emplace(name, detail::Adapt<WValue, false>(operation));
    }

private:
    WProperty Descriptor(std::string name, Gui gui, std::string displayName, WValue value, WOptions options) const;
    WProperty& AddMethod(ActionInfo method);

    BehaviorClass& described;
    std::string category = "behavior";
    /// Stands in for a registration that came second.
    WProperty ignored;
};

/// An action that stores its argument in a property: `Sets<float>("Speed")`, `Sets<std::string>("Direction")`.
template <class T>
auto Sets(WName property) {
    return [property](WBehavior& self, const T& value) { self.SetProperty(property, value); };
}

/// An action that adds `factor` times its argument to a number property.
inline auto AddsTo(WName property, float factor = 1) {
    return
        [=](WBehavior& self, float amount) { self.SetProperty(property, self.GetFloat(property) + factor * amount); };
}

/// An action that adds its argument to a number property, within the bounds of that property's slider.
inline auto AddsWithinBounds(WName property) {
    return [property](WBehavior& self, float amount) {
        self.SetProperty(property, self.GetProperty(property)->ClampToBounds(self.GetFloat(property) + amount));
    };
}

/// A condition that holds when a `bool`, `float` or `std::string` property equals its argument.
template <class T>
auto Equals(WName property) {
    return [property](WBehavior& self, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return self.GetBool(property) == value;
        } else if constexpr (std::is_same_v<T, float>) {
            return self.GetFloat(property) == value;
        } else {
            return self.GetText(property) == value;
        }
    };
}

/// Conditions that hold when a number property is greater, or less, than their argument.
inline auto IsAbove(WName property) {
    return [property](WBehavior& self, float bound) { return self.GetFloat(property) > bound; };
}
inline auto IsBelow(WName property) {
    return [property](WBehavior& self, float bound) { return self.GetFloat(property) < bound; };
}

}  // namespace zelto
