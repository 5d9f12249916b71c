#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace zelto {

class Scene;

/// What stays as it is when a node gets another parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// Whether a search looks at inactive nodes too.
enum class Search { ActiveOnly, IncludeInactive };

/// Maps a node's local space to the world.
struct Placement {
    Vec3 Apply(Vec3 point) const { return axes * point + position; }

    glm::mat3 axes{1};
    Vec3 position{0};
    Quat rotation = kNoRotation;
    /// The product of the local scales; exact unless a rotation lies under an uneven scale.
    Vec3 scale{1};
};

/// A place in the scene: it has a transform, and owns its components and its children.
///
/// The pointers that lookups answer are valid to the end of the frame; keep a `Ref` for longer. Lookups pass over
/// whatever is marked for destruction.
class Node final : public Tracked {
public:
    /// Makes an active node, as the last child of `parent` or at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// As `Create`, but components added to it wait for its activation.
    static Node& CreateInactive(std::string name, Node* parent = nullptr);

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// From 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value);

    // Life cycle

    /// The node's own flag.
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the hooks of the whole subtree inside the call. Deactivating stops its routines.
    void SetActive(bool value);

    /// Moves the node to the top of the scene and lets it survive scene loads.
    void KeepAcrossScenes();

    /// Destroys the subtree at the end of the frame.
    void Destroy();
    /// Destroys the subtree inside the call. Its memory stays valid to the end of the frame.
    void DestroyNow();
    /// Hides all children at once and destroys them at the end of the frame.
    void DestroyChildren();
    bool IsMarkedForDestruction() const { return marked; }

    // Hierarchy

    /// Null at the top of the scene.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Makes this the last child of `newParent` (null: the top of the scene).
    /// Answers false, and changes nothing, if that would make a cycle or either node is destroyed.
    bool SetParent(Node* newParent, Keep keep = Keep::LocalPlacement);
    /// True for `ancestor` itself too.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws `std::out_of_range` for a child that is not there.
    Node& Child(int index) const { return *children.at(index); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Node*> Children() const;

    int SiblingIndex() const;
    /// Clamps `index` to the places there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }

    /// The node at a path of child names, such as "Bar/Fill", active or not.
    Node* Find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    Node* FindDescendant(std::string_view wanted, Search search = Search::IncludeInactive);
    /// The first node of this subtree, itself included, that `matches`; depth first.
    Node* FindIf(const std::function<bool(Node&)>& matches, Search search);

    // Components. `T` may be any base class or interface.

    /// On an active node the component's `OnCreate` and `OnEnable` run inside the call.
    template <class T, class... Args>
    T& AddComponent(Args&&... arguments) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }

    /// Looks at this node, then at its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) {
        Node* holder = FindIf([](Node& node) { return node.GetComponent<T>() != nullptr; }, search);
        return holder ? holder->GetComponent<T>() : nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        const auto collect = [&found](Node& node) {
            node.CollectComponents(found);
            return false;
        };
        FindIf(collect, search);
        return found;
    }

    /// Looks at this node, then at its ancestors, active or not.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* node = this; node; node = node->parent) {
            if (T* found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Transform. Angles are in degrees, counter-clockwise, and read back in [0, 360).

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value) { Place(localPosition, value); }
    /// The same, without telling `mover` of the move when it is the move listener: it knows.
    void SetLocalPosition(Vec3 value, const Component& mover) { Place(localPosition, value, &mover); }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value) { Place(localRotation, value); }
    float LocalAngle() const { return ToEulerAngles(localRotation).z; }
    void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value) { Place(localScale, value); }

    /// Names the one component of this node whose `OnMoved` is called.
    void SetMoveListener(Component& listener) { moveListener = &listener; }

    const Placement& World() const {
        if (worldIsStale) RefreshWorld();
        return world;
    }
    /// Differs from its last reading whenever this node or an ancestor has been moved, turned or scaled since.
    std::uint32_t WorldVersion() const {
        World();
        return worldVersion;
    }

    Vec3 Position() const { return World().position; }
    void SetPosition(Vec3 value) { SetLocalPosition(parent->InverseTransformPoint(value)); }
    Quat Rotation() const { return World().rotation; }
    void SetRotation(Quat value);
    float Angle() const { return ToEulerAngles(Rotation()).z; }
    void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }
    Vec3 WorldScale() const { return World().scale; }

    Vec3 TransformPoint(Vec3 local) const { return World().Apply(local); }
    /// An axis whose scale is 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const;

private:
    friend class Component;
    friend class Scene;

    Node(Scene& scene, std::string name) : scene(&scene), name(std::move(name)) {}

    template <class T>
    static T* As(Component& component) {
        return component.isMarked ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = As<T>(*component)) found.push_back(match);
        }
    }

    template <class T>
    void Place(T& member, const T& value, const Component* mover = nullptr) {
        if (member == value) return;
        member = value;
        Moved(mover);
    }

    void SetWorld(const Placement& placement);
    void Moved(const Component* mover = nullptr);
    void MarkWorldStale();
    void RefreshWorld() const;

    void RefreshActive();
    void CollectActiveChanges(std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    void NotifyDestroyed();
    void End();
    std::unique_ptr<Node> Detach();
    void Discard(Component& component);

    // What moving a node reads and writes comes first, so that it takes one cache line, the next one aside.
    Vec3 localPosition{0};
    mutable bool worldIsStale = true;
    bool activeInHierarchy = false;
    bool active = true;
    bool marked = false;
    Quat localRotation = kNoRotation;
    Scene* scene;
    Component* moveListener = nullptr;
    Vec3 localScale{1};
    int layer = 0;
    /// Null only for the scene's hidden root.
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool survivesLoads = false;
    bool ending = false;
    mutable std::uint32_t worldVersion = 0;
    mutable Placement world;
    std::string name;
    std::string tag;
};

template <class T>
T* Component::GetComponent() const {
    return ownNode->GetComponent<T>();
}

}  // namespace zelto
