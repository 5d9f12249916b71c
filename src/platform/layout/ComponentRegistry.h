#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/TypeName.h"
#include "platform/layout/Fields.h"

namespace zelto {

/// The components that layouts may name: `Service<ComponentRegistry>()`. It knows the platform's widgets from the
/// start.
class ComponentRegistry {
public:
    ComponentRegistry();

    /// Makes `T` known by the name of its class. It needs a default constructor; `Describe` may be its own, a base's,
    /// or missing.
    template <class T>
    void Add() {
        Add<T>(std::string(SimpleTypeName(typeid(T))));
    }

    template <class T>
    void Add(std::string name) {
        Entry& entry = entries[name];
        entry.type.name = name;
        entry.type.addTo = [](Node& node) -> Component& { return node.AddComponent<T>(); };
        if constexpr (requires { T::Describe; }) {
            entry.describe = [](ComponentType& type) { RunDescribe(&T::Describe, type); };
        }
    }

    /// Null for an unknown name.
    const ComponentType* Find(std::string_view name);

    /// Turns the string keys of layouts into texts. Until it is set, keys show as they are.
    std::function<std::string(std::string_view key)> translate = [](std::string_view key) { return std::string(key); };

private:
    struct Entry {
        ComponentType type;
        /// Run on first use.
        void (*describe)(ComponentType&) = nullptr;
    };

    template <class Owner>
    static void RunDescribe(void (*describe)(Fields<Owner>&), ComponentType& type) {
        Fields<Owner> fields(type);
        describe(fields);
    }

    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace zelto
