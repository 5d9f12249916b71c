#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Services.h"
#include "platform/scene/FrameHook.h"
#include "platform/scene/Node.h"

namespace zelto {

/// The one tree of nodes, and the loading of named scenes into it.
class Scene {
public:
    Scene();
    ~Scene();

    /// Says how to make the nodes of the scene called `name`.
    static void Register(std::string name, std::function<void()> build);
    /// At the end of the frame, destroys all nodes that are not kept across scenes and builds `name`.
    /// The last request of a frame wins.
    static void Load(std::string name);
    /// Empty before the first load.
    static const std::string& CurrentName() { return Service<Scene>().currentName; }
    /// Raised with a scene's name once it is built, before any of it starts.
    static Event<const std::string&>& Loaded() { return Service<Scene>().loaded; }

    /// The hidden parent of the nodes at the top of the scene, for walking the whole tree.
    static Node& Root() { return *Service<Scene>().root; }
    /// The first active node with that name, anywhere; "A/B" is the child B of such a node A.
    static Node* Find(std::string_view path);
    static Node* FindWithTag(std::string_view tag);
    template <class T>
    static T* FindComponent(Search search = Search::ActiveOnly) {
        return Root().GetComponentInChildren<T>(search);
    }
    template <class T>
    static std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
        return Root().GetComponentsInChildren<T>(search);
    }

    /// Grows whenever what is on screen may have changed. Nodes see to that themselves when they move, come or go;
    /// whatever draws calls `MarkChanged` when its own looks change.
    static std::uint64_t Revision() { return Service<Scene>().revision; }
    static void MarkChanged() { ++Service<Scene>().revision; }

private:
    friend class Application;
    friend class Component;
    friend class Node;
    friend class Runtime;

    void Enrol(Component& component);
    void Withdraw(Component& component);
    /// Starts the components that wait for it, then runs `hook`.
    void Run(FrameHook& hook);
    void StartPending();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void ForEachInService(const std::function<void(Component&)>& action);

    void FinishDestruction();
    void FinishLoad();
    /// Destroys every node: those of the scene first, then the kept ones, the youngest first.
    void Clear();
    void DestroyTopNodes(bool keptOnesToo);

    std::unique_ptr<Node> root;
    std::uint64_t revision = 1;

    FrameHook physicsSteps{0, &Component::PhysicsStep};
    FrameHook updates{1, &Component::Update};
    FrameHook lateUpdates{2, &Component::LateUpdate};
    std::vector<Ref<Component>> unstarted;

    std::vector<Ref<Node>> markedNodes;
    std::vector<Ref<Component>> markedComponents;
    std::vector<std::unique_ptr<Node>> deadNodes;
    std::vector<std::unique_ptr<Component>> deadComponents;

    std::map<std::string, std::function<void()>> builders;
    std::string currentName;
    std::optional<std::string> requestedName;
    Event<const std::string&> loaded;
};

}  // namespace zelto
