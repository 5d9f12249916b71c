/*
 * Holds the tree's root and drives its components through the frame. Enrolled components sit in
 * three hooks, and those not yet started also wait in a list that is worked off before a hook
 * runs. Destruction has two stages: what is marked is ended and orphaned coroutines are dropped,
 * and only then is the memory freed. A requested load clears the unkept top nodes, then builds the
 * named scene.
 */
#include "platform/scene/Scene.h"

#include "platform/core/Trace.h"
#include "platform/scene/Scheduler.h"

namespace zelto {
namespace {

/// A service that is asked for while the nodes end comes to life again; that may happen this many times over.
constexpr int kMostClearingRounds = 16;

}  // namespace

Scene::Scene() : root(new Node(*this, "")) {
    root->activeInHierarchy = true;
}

Scene::~Scene() = default;

void Scene::Register(std::string name, std::function<void()> build) {
    Service<Scene>().builders[std::move(name)] = std::move(build);
}

void Scene::Load(std::string name) {
    Scene& scene = Service<Scene>();
    if (!scene.builders.contains(name)) return Log::Error("There is no scene called \"{}\"", name);
    scene.requestedName = std::move(name);
}

Node* Scene::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == path.npos) return Root().FindDescendant(path, Search::ActiveOnly);

    const std::string_view first = path.substr(0, slash), rest = path.substr(slash + 1);
    // Tests the rest of the path as well, so with "A/B" an A without a B is passed over for a
    // later A that has one.
    Node* top = Root().FindIf([&](Node& node) { return node.Name() == first && node.Find(rest); }, Search::ActiveOnly);
    return top ? top->Find(rest) : nullptr;
}

Node* Scene::FindWithTag(std::string_view tag) {
    if (tag.empty()) return nullptr;
    return Root().FindIf([&](Node& node) { return node.Tag() == tag; }, Search::ActiveOnly);
}

void Scene::Enrol(Component& component) {
    // A component withdrawn and enrolled again before its start is listed twice; the flag in
    // StartPending lets only the first entry start it.
    if (!component.wasStarted) unstarted.emplace_back(component);
    for (FrameHook* hook : {&physicsSteps, &updates, &lateUpdates}) hook->Add(component);
    ++revision;
}

void Scene::Withdraw(Component& component) {
    for (FrameHook* hook : {&physicsSteps, &updates, &lateUpdates}) hook->Remove(component);
    ++revision;
}

void Scene::Run(FrameHook& hook) {
    StartPending();
    hook.Run();
}

void Scene::StartPending() {
    // By index: a start may enable further components, which start in the same pass.
    for (std::size_t index = 0; index < unstarted.size(); ++index) {
        Component* component = unstarted[index].Get();
        // Entries passed over here are dropped with the list; one that was merely withdrawn is
        // listed again when it next enrols, as it is still unstarted.
        if (!component || !component->isInService || component->isMarked || component->GetNode().marked) continue;
        if (!std::exchange(component->wasStarted, true)) Contain([&] { component->Start(); });
    }
    unstarted.clear();
}

void Scene::NotifyPause(bool paused) {
    ForEachInService([=](Component& component) { component.OnAppPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    ForEachInService([=](Component& component) { component.OnAppFocus(focused); });
}

void Scene::NotifyQuit() {
    ForEachInService([](Component& component) { component.OnAppQuit(); });
}

void Scene::ForEachInService(const std::function<void(Component&)>& action) {
    for (Component* component : root->GetComponentsInChildren<Component>()) {
        // The list was gathered beforehand, and an earlier action may have taken this component
        // out of service.
        if (component->isInService) Contain([&] { action(*component); });
    }
}

void Scene::FinishDestruction() {
    while (!markedComponents.empty() || !markedNodes.empty()) {
        // Emptying the list first lets more be marked while the old one is walked; the outer loop
        // then picks those up.
        for (const auto& component : std::exchange(markedComponents, {})) {
            if (component) component->DestroyNow();
        }
        for (const auto& node : std::exchange(markedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
    // Coroutines end before the memory that their locals may point at.
    Service<Scheduler>().DropOrphans();
    while (!deadComponents.empty() || !deadNodes.empty()) {
        std::exchange(deadComponents, {});
        std::exchange(deadNodes, {});
    }
}

void Scene::FinishLoad() {
    if (!requestedName) return;
    // Taken before anything is destroyed or built, so a load requested meanwhile waits for the
    // next call.
    std::string name = *std::exchange(requestedName, std::nullopt);
    DestroyTopNodes(false);
    currentName = std::move(name);
    Contain(builders.at(currentName));
    Service<Trace>().Mark(Trace::Step::SceneLoaded, currentName);
    loaded.Raise(currentName);
}

void Scene::Clear() {
    DestroyTopNodes(false);
    DestroyTopNodes(true);
}

void Scene::DestroyTopNodes(bool keptOnesToo) {
    for (int round = 0; round < kMostClearingRounds; ++round) {
        // A new copy each round catches nodes made while the last ones ended. Of A, B (kept) and
        // C, the pass without kept ones destroys C, then A.
        std::vector<Node*> doomed = root->Children();
        if (!keptOnesToo) std::erase_if(doomed, [](Node* node) { return node->survivesLoads; });
        if (doomed.empty()) return;
        std::for_each(doomed.rbegin(), doomed.rend(), std::mem_fn(&Node::DestroyNow));
        FinishDestruction();
    }
}

}  // namespace zelto
