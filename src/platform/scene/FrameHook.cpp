/*
 * Lists components for one per-frame hook and writes each one's index into the component, so that
 * removal needs no search. A removed entry becomes null, which keeps other indices valid during a
 * run; the next run closes the gaps first.
 */
#include "platform/scene/FrameHook.h"

#include "platform/core/Log.h"
#include "platform/scene/Component.h"

namespace zelto {
namespace {

constexpr int kUnlisted = -1;
constexpr int kExempt = -2;

}  // namespace

void FrameHook::Add(Component& component) {
    // An exempt component fails this test too, so enabling it again does not list it.
    if (component.hookPlaces[number] != kUnlisted) return;
    component.hookPlaces[number] = static_cast<int>(listed.size());
    listed.push_back(&component);
}

void FrameHook::Remove(Component& component) {
    if (component.hookPlaces[number] < 0) return;
    listed[std::exchange(component.hookPlaces[number], kUnlisted)] = nullptr;
    hasGaps = true;
}

void FrameHook::Exempt(Component& component) {
    Remove(component);
    component.hookPlaces[number] = kExempt;
}

void FrameHook::Run() {
    if (hasGaps) CloseGaps();
    // Hooks may add components: the fixed count leaves those for the next run, and an index
    // survives the vector's reallocation.
    for (std::size_t place = 0, count = listed.size(); place < count; ++place) {
        Component* component = listed[place];
        if (component && component->wasStarted) Contain([&] { (component->*hook)(); });
    }
}

void FrameHook::CloseGaps() {
    std::erase(listed, nullptr);
    int place = 0;
    for (Component* component : listed) component->hookPlaces[number] = place++;
    hasGaps = false;
}

}  // namespace zelto
