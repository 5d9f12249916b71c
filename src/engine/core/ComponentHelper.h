#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/WBehavior.h"

namespace zelto {

/// The behaviour classes, by the class name that projects store: `Service<ComponentHelper>()`.
/// A project can make nothing else.
class ComponentHelper {
public:
    ComponentHelper();

    /// `T` has a default constructor and `static void Describe(BehaviorTable&)`, which runs when it is first used.
    template <class T>
    void Register(std::string className) {
        // The address of an inherited member is typed by the class that declares it.
        constexpr bool kInheritsTicks = requires {
            { &T::EventManagerTick } -> std::same_as<void (WBehavior::*)()>;
            { &T::EventManagerLateTick } -> std::same_as<void (WBehavior::*)()>;
        };
        Add(std::move(className), typeid(T), !kInheritsTicks, &T::Describe,
            []() -> std::unique_ptr<WBehavior> { return std::make_unique<T>(); });
    }

    /// The new behaviour, set up. Null for an unknown class name, and on an object that carries the most it may.
    static WBehavior* AddComponent(Node& node, std::string_view className);
    /// Null for an unknown class name.
    static const BehaviorClass* GetComponentTypeByName(std::string_view className);
    static std::vector<std::string> ClassNames();
    /// Throws `std::logic_error` for a class that is not registered.
    static const BehaviorClass& ClassOf(std::type_index type);

private:
    struct Entry {
        const BehaviorClass& Described();

        /// Null once it has run.
        void (*describe)(BehaviorTable&) = nullptr;
        std::unique_ptr<WBehavior> (*make)() = nullptr;
        BehaviorClass behaviorClass;
    };

    void Add(std::string className, std::type_index type, bool ticks, void (*describe)(BehaviorTable&),
             std::unique_ptr<WBehavior> (*make)());

    std::map<std::string, Entry, std::less<>> knownComponents;
    std::unordered_map<std::type_index, Entry*> entriesByType;
};

/// Each folder of the engine lists its own classes.
void RegisterCoreBehaviors(ComponentHelper& classes);
void RegisterMotionBehaviors(ComponentHelper& classes);
void RegisterPresentationBehaviors(ComponentHelper& classes);

}  // namespace zelto
