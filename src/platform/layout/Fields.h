#pragma once

#include <type_traits>
#include <vector>

#include "platform/core/Event.h"
#include "platform/layout/ComponentType.h"
#include "platform/layout/LayoutValues.h"
#include "platform/layout/Template.h"

namespace zelto {

namespace detail {

template <class T>
bool BindReference(Ref<T>& reference, Node& node, bool searchBelow) {
    if constexpr (std::is_same_v<T, Node>) {
        reference = node;
    } else if constexpr (requires { T::kAddedOnDemand; }) {
        reference = searchBelow ? &node.GetOrAddComponent<T>() : node.GetComponent<T>();
    } else {
        T* found = searchBelow ? node.GetComponentInChildren<T>(Search::IncludeInactive) : node.GetComponent<T>();
        reference = Ref<T>(found, dynamic_cast<const Component*>(found));
    }
    return static_cast<bool>(reference);
}

template <class T>
bool BindReference(std::vector<Ref<T>>& references, Node& node, bool searchBelow) {
    Ref<T> reference;
    if (BindReference(reference, node, searchBelow)) references.push_back(reference);
    return static_cast<bool>(reference);
}

template <class T>
inline constexpr bool kIsReference = false;
template <class T>
inline constexpr bool kIsReference<Ref<T>> = true;
template <class T>
inline constexpr bool kIsReference<std::vector<Ref<T>>> = true;

template <class Value>
Value ArgumentFrom(const EventValue& value) {
    if constexpr (std::is_constructible_v<EventValue, std::in_place_type_t<Value>, Value>) {
        if (const auto* given = std::get_if<Value>(&value)) return *given;
    }
    throw std::logic_error("A handler takes an argument that its event does not give");
}

}  // namespace detail

/// What a component tells layouts about itself, in `static void Describe(Fields<T>& layout)`. See docs/windows.md.
///
/// A member may be a `Ref` to a `Node`, a component or an interface, a `Template`, a vector of either, or any value
/// that `ParseValue` reads: numbers, flags, texts, vectors, colours, sprites, curves, and lists of them.
/// All are set before `OnCreate`. The types of `Ref`s must be complete where `Describe` is defined.
template <class T>
class Fields {
public:
    explicit Fields(ComponentType& type) : type(type) {}

    /// A layout that leaves it unbound is in error.
    template <class Member, class Owner>
    void Required(const char* name, Member Owner::*member) {
        Add(name, member).required = true;
    }

    template <class Member, class Owner>
    void Optional(const char* name, Member Owner::*member) {
        Add(name, member);
    }

    /// An optional reference to an inner part of a widget, bound as `field="Widget.name"`. Needing the widget's name
    /// keeps it from catching the fields of the window around it.
    template <class Member, class Owner>
    void Part(const char* name, Member Owner::*member) {
        Add(name, member).needsQualifying = true;
    }

    /// A value that goes through a setter.
    template <class Argument, class Result, class Owner>
    void Property(const char* name, Result (Owner::*setter)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        using Stored = std::conditional_t<std::is_same_v<Value, std::string_view>, std::string, Value>;
        Custom(name, [setter](T& self, std::string_view text) { (self.*setter)(ParsedValue<Stored>(text)); });
    }

    /// An enumeration, as a member or a setter, by its names in the order of their numbers: "left center right".
    template <class Enum, class Owner>
        requires std::is_enum_v<Enum>
    void Choice(const char* name, Enum Owner::*member, const char* choices) {
        Custom(name, [=](T& self, std::string_view text) { self.*member = Enum(ParseChoice(text, choices)); });
    }
    template <class Enum, class Owner>
    void Choice(const char* name, void (Owner::*setter)(Enum), const char* choices) {
        Custom(name, [=](T& self, std::string_view text) { (self.*setter)(Enum(ParseChoice(text, choices))); });
    }

    /// An attribute that `read(T&, std::string_view)` deals with.
    template <class Read>
    void Custom(const char* name, Read read) {
        type.fields[name].setValue = [read](Component& self, std::string_view text) { read(Self(self), text); };
    }

    /// Child elements of that tag are data for `read(T&, const LayoutElement&, const LayoutScope&)`, not nodes.
    template <class Read>
    void Element(const char* tag, Read read) {
        type.fields[tag].readElement = [read](Component& self, const LayoutElement& element, const LayoutScope& scope) {
            read(Self(self), element, scope);
        };
    }

    /// An event, with at most one argument, to which the attribute `name` binds handlers. They get the argument if it
    /// is a plain value.
    template <class Owner, class... Args>
    void Signal(const char* name, Event<Args...> Owner::*event) {
        type.fields[name].connect = [event](Component& self, BoundHandler handler) {
            (Self(self).*event).Subscribe(&self, [handler]([[maybe_unused]] Args... arguments) {
                if constexpr (std::is_constructible_v<EventValue, Args...>) return handler(EventValue(arguments...));
                handler({});
            });
        };
    }

    /// A member function that layouts may call. Its result, such as a task, is dropped.
    template <class Result, class Owner>
    void Handler(const char* name, Result (Owner::*method)()) {
        AddPlainHandler(name, method);
    }
    template <class Result, class Owner>
    void Handler(const char* name, Result (Owner::*method)() const) {
        AddPlainHandler(name, method);
    }
    /// Its argument is the one written in brackets in the layout, or else the event's.
    template <class Result, class Owner, class Argument>
    void Handler(const char* name, Result (Owner::*method)(Argument)) {
        AddHandlerOf<std::remove_cvref_t<Argument>>(name, method);
    }
    template <class Result, class Owner, class Argument>
    void Handler(const char* name, Result (Owner::*method)(Argument) const) {
        AddHandlerOf<std::remove_cvref_t<Argument>>(name, method);
    }
    /// A static function.
    template <class Result>
    void Handler(const char* name, Result (*function)()) {
        AddPlainHandler(name, [function](T&) { function(); });
    }

    /// Takes over the fields and handlers of a base class.
    template <class Base>
    void Include() {
        static_assert(std::is_base_of_v<Base, T>);
        Fields<Base> base(type);
        Base::Describe(base);
    }

private:
    static T& Self(Component& component) { return static_cast<T&>(component); }

    template <class Member, class Owner>
    FieldInfo& Add(const char* name, Member Owner::*member) {
        FieldInfo& field = type.fields[name];
        if constexpr (detail::kIsReference<Member>) {
            field.bindNode = [member](Component& self, Node& node, bool searchBelow) {
                return detail::BindReference(Self(self).*member, node, searchBelow);
            };
        } else {
            field.setValue = [member](Component& self, std::string_view text) { ParseValue(text, Self(self).*member); };
        }
        if constexpr (std::is_same_v<Member, Template>) {
            field.bindTemplate = [member](Component& self, const Template& kept) { Self(self).*member = kept; };
        } else if constexpr (std::is_same_v<Member, std::vector<Template>>) {
            field.bindTemplate = [member](Component& self, const Template& kept) {
                (Self(self).*member).push_back(kept);
            };
        }
        return field;
    }

    template <class Method>
    void AddPlainHandler(const char* name, Method method) {
        type.handlers[name] = [method](Component& target, std::optional<std::string_view> argument) -> BoundHandler {
            if (argument) throw std::invalid_argument("the handler takes no argument");
            return WhileAlive(&target, [method, &target](const EventValue&) { std::invoke(method, Self(target)); });
        };
    }

    template <class Argument, class Method>
    void AddHandlerOf(const char* name, Method method) {
        using Value = std::conditional_t<std::is_same_v<Argument, std::string_view>, std::string, Argument>;
        type.handlers[name] = [method](Component& target, std::optional<std::string_view> argument) -> BoundHandler {
            const auto bound = argument ? std::optional(ParsedValue<Value>(*argument)) : std::nullopt;
            return WhileAlive(&target, [method, bound, &target](const EventValue& given) {
                (Self(target).*method)(bound ? *bound : detail::ArgumentFrom<Value>(given));
            });
        };
    }

    ComponentType& type;
};

}  // namespace zelto
