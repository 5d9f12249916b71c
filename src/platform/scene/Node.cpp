/*
 * Keeps the tree of nodes, in which a parent owns its children and a node its components, and
 * calls the hooks that follow from changes to it. Activity is worked out for a whole subtree
 * before any hook runs, so hooks find consistent flags. Walks that call hooks go over snapshots,
 * because a hook may change the lists. Destroyed nodes and components are therefore moved to the
 * scene's dead lists rather than freed on the spot.
 */
#include "platform/scene/Node.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace zelto {
namespace {

/// For walks whose callbacks may add or remove items. What is removed stays in memory to the end of the frame.
template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> items;
    items.reserve(owned.size());
    for (const auto& item : owned) items.push_back(item.get());
    return items;
}

}  // namespace

Node& Node::CreateInactive(std::string name, Node* parent) {
    Scene& scene = Service<Scene>();
    Node& holder = parent ? *parent : *scene.root;
    Node& node = *holder.children.emplace_back(new Node(scene, std::move(name)));
    node.parent = &holder;
    node.active = false;
    holder.Notify(&Component::OnChildrenChanged);
    return node;
}

Node& Node::Create(std::string name, Node* parent) {
    Node& node = CreateInactive(std::move(name), parent);
    node.SetActive(true);
    return node;
}

Node::~Node() = default;

void Node::SetLayer(int value) {
    // Out-of-range layers are moved to the nearest end, so 40 becomes 31 and -1 becomes 0.
    value = std::clamp(value, 0, 31);
    if (std::exchange(layer, value) != value) Scene::MarkChanged();
}

void Node::SetActive(bool value) {
    if (std::exchange(active, value) != value) RefreshActive();
}

void Node::RefreshActive() {
    std::vector<Component*> affected;
    CollectActiveChanges(affected);
    // A hook may switch nodes again, so each step looks at the state that it finds.
    for (Component* component : affected) {
        // Reads the flag anew, as an earlier hook may have switched the node. Tasks go on; only
        // routines end with activity.
        if (!component->GetNode().activeInHierarchy) component->StopAllRoutines();
        component->Create();
    }
    for (Component* component : affected) component->SyncService();
}

void Node::CollectActiveChanges(std::vector<Component*>& affected) {
    const bool isActive = active && !ending && parent->activeInHierarchy;
    // Nodes below depend on this one through this flag alone, so if it stays the same the subtree
    // needs no visit.
    if (std::exchange(activeInHierarchy, isActive) == isActive) return;
    ++scene->revision;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->CollectActiveChanges(affected);
}

void Node::KeepAcrossScenes() {
    survivesLoads = true;
    SetParent(nullptr, Keep::WorldPlacement);
}

void Node::Destroy() {
    if (!std::exchange(marked, true)) scene->markedNodes.emplace_back(this);
}

void Node::DestroyChildren() {
    for (Node* child : Children()) {
        // Marked before it is switched off, so that path lookups from its OnDisable hooks no
        // longer find it. Switching it off silences it now, though its destruction comes later.
        child->Destroy();
        child->SetActive(false);
    }
}

void Node::DestroyNow() {
    if (ending) return;
    ending = marked = true;
    // With ending set, the whole subtree becomes inactive, and its OnDisable hooks run before the
    // first OnDestroy. End follows only when all have been notified, so references within the
    // subtree still work in those hooks.
    RefreshActive();
    NotifyDestroyed();
    End();
    // The node keeps pointing at its last parent, whose memory lasts at least as long as its own.
    scene->deadNodes.push_back(Detach());
    if (!parent->ending) parent->Notify(&Component::OnChildrenChanged);
}

void Node::NotifyDestroyed() {
    ending = marked = true;
    for (Component* component : Snapshot(components)) component->NotifyDestroyed();
    for (Node* child : Children()) {
        // An OnDestroy hook may have moved this child to a living parent, in which case it
        // survives.
        if (child->parent == this) child->NotifyDestroyed();
    }
}

void Node::End() {
    // Set again for nodes that a hook created below this one too late for NotifyDestroyed to reach
    // them.
    ending = marked = true;
    Expire();
    for (Component* component : Snapshot(components)) component->End();
    for (Node* child : Children()) child->End();
}

// Hands ownership to the caller but leaves the parent pointer as it was. The node must still be
// among its parent's children.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

bool Node::SetParent(Node* newParent, Keep keep) {
    Node& holder = newParent ? *newParent : *scene->root;
    // A node cannot go below itself or its own descendants, which would cut a loop off from the
    // root. Nor can anything move into or out of its place once its end has begun.
    if (ending || holder.ending || holder.IsWithin(*this)) return false;
    if (&holder == parent) return true;

    // Has to be read under the old parent; it is applied after the switch, when it can be
    // expressed relative to the new one.
    const Placement before = keep == Keep::WorldPlacement ? World() : Placement{};
    holder.children.push_back(Detach());
    Node* former = std::exchange(parent, &holder);
    Moved();
    if (keep == Keep::WorldPlacement) SetWorld(before);

    former->Notify(&Component::OnChildrenChanged);
    Notify(&Component::OnParentChanged);
    holder.Notify(&Component::OnChildrenChanged);
    // Last, so that OnEnable and OnDisable run when the components have already heard of the new
    // parent.
    RefreshActive();
    return true;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Node*> Node::Children() const {
    return Snapshot(children);
}

int Node::SiblingIndex() const {
    // From the back, where the nodes that come and go are.
    int index = parent->ChildCount() - 1;
    while (index >= 0 && parent->children[index].get() != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (ending) return;
    // The count still includes this node, so the highest index means last place after removal. In
    // A, B, C, moving A to 9 gives 2; without A the list is B, C, and inserting at 2 yields B, C,
    // A.
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<Node> self = Detach();
    parent->children.insert(parent->children.begin() + index, std::move(self));
    ++scene->revision;
    parent->Notify(&Component::OnChildrenChanged);
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->marked || child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        // A dead end does not end the search. If two children are called Row and only the second
        // has an Icon, the path Row/Icon is still found.
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view wanted, Search search) {
    return FindIf([&](Node& node) { return &node != this && node.name == wanted; }, search);
}

Node* Node::FindIf(const std::function<bool(Node&)>& matches, Search search) {
    if (matches(*this)) return this;
    // Goes by index and reads the size each time, since the callback gets a mutable node and may
    // add children.
    for (std::size_t index = 0; index < children.size(); ++index) {
        Node& child = *children[index];
        if (child.marked || (search == Search::ActiveOnly && !child.active)) continue;
        if (Node* found = child.FindIf(matches, search)) return found;
    }
    return nullptr;
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.ownNode = this;
    added.OnAttach();
    // The node's own End does not come a second time, so a component added after it is ended here.
    if (!IsAlive()) added.End();
    added.Create();
    // On an inactive node neither call runs a hook; RefreshActive makes up for both once the node
    // becomes active.
    added.SyncService();
    return added;
}

void Node::Discard(Component& component) {
    // The listener is a plain pointer and would otherwise outlast the component.
    if (moveListener == &component) moveListener = nullptr;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    scene->deadComponents.push_back(std::move(*place));
    components.erase(place);
}

void Node::Notify(void (Component::*hook)()) {
    for (Component* component : Snapshot(components)) {
        // An earlier hook in this walk may have destroyed the component, which the snapshot still
        // holds.
        if (!component->isEnding) Contain([&] { (component->*hook)(); });
    }
}

}  // namespace zelto
