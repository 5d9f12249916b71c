/*
 * Keeps the table that leads from a stored class name to a behaviour's factory and description.
 * The constructor fills it through the three registration functions; after that the static methods
 * reach the shared instance through `Service`, to make a behaviour on a node or to hand out its
 * class. A description runs at the first request for it, not at registration.
 */
#include "engine/core/ComponentHelper.h"

#include <stdexcept>

#include "engine/core/BehaviorTable.h"
#include "platform/core/Services.h"

namespace zelto {
namespace {

/// Far more than any game uses. Behaviours that spread within a class and rename themselves could multiply without it.
constexpr std::size_t kMostBehaviorsOnSceneObject = 256;

}  // namespace

ComponentHelper::ComponentHelper() {
    RegisterCoreBehaviors(*this);
    RegisterMotionBehaviors(*this);
    RegisterPresentationBehaviors(*this);
}

void ComponentHelper::Add(std::string className, std::type_index type, bool ticks, void (*describe)(BehaviorTable&),
                          std::unique_ptr<WBehavior> (*make)()) {
    // The first registration of a name wins; a second one changes neither map. The name is copied
    // as the key here, since it is moved into the entry further down.
    const auto [place, isNew] = knownComponents.try_emplace(className);
    if (!isNew) return;
    Entry& entry = place->second;
    entry.describe = describe;
    entry.make = make;
    entry.behaviorClass.ticks = ticks;
    entry.behaviorClass.className = std::move(className);
    // A `std::map` does not move its elements, so this pointer stays valid while more classes are
    // added.
    entriesByType.emplace(type, &entry);
}

const BehaviorClass& ComponentHelper::Entry::Described() {
    if (describe) {
        BehaviorTable table(behaviorClass);
        // `describe` is cleared before the call, so a description that asks for its own class gets
        // the partly filled one instead of running again.
        std::exchange(describe, nullptr)(table);
    }
    return behaviorClass;
}

WBehavior* ComponentHelper::AddComponent(Node& node, std::string_view className) {
    auto& known = Service<ComponentHelper>().knownComponents;
    const auto entry = known.find(className);
    if (entry == known.end()) return nullptr;
    const auto* object = node.GetComponent<WSceneObject>();
    // At 255 behaviours one more is taken, at 256 none. A node without a `WSceneObject` has no
    // limit.
    if (object && object->BehaviorCount() >= kMostBehaviorsOnSceneObject) return nullptr;

    auto& behavior = static_cast<WBehavior&>(node.AddComponent(entry->second.make()));
    Contain([&] { behavior.Init(); });  // On an inactive node it has not come by itself.
    return &behavior;
}

const BehaviorClass* ComponentHelper::GetComponentTypeByName(std::string_view className) {
    auto& known = Service<ComponentHelper>().knownComponents;
    const auto entry = known.find(className);
    return entry == known.end() ? nullptr : &entry->second.Described();
}

std::vector<std::string> ComponentHelper::ClassNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Service<ComponentHelper>().knownComponents) names.push_back(name);
    return names;
}

const BehaviorClass& ComponentHelper::ClassOf(std::type_index type) {
    auto& entries = Service<ComponentHelper>().entriesByType;
    const auto entry = entries.find(type);
    if (entry == entries.end())
        throw std::logic_error(fmt::format("Behaviour class {} is not registered", type.name()));
    return entry->second->Described();
}

}  // namespace zelto
