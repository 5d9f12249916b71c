#pragma once

#include <vector>

namespace zelto {

class Component;

/// The components that get one per-frame hook, in the order they were enabled.
class FrameHook {
public:
    /// `number` picks this list's entry among a component's hook places.
    FrameHook(int number, void (Component::*hook)()) : number(number), hook(hook) {}

    void Add(Component& component);
    void Remove(Component& component);
    /// Removes a component that lacks the hook, and never adds it again.
    void Exempt(Component& component);

    /// Calls the hook of all who are listed now and still are when their turn comes.
    void Run();

private:
    void CloseGaps();

    int number;
    void (Component::*hook)();
    std::vector<Component*> listed;
    bool hasGaps = false;
};

}  // namespace zelto
