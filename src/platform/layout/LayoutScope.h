#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/layout/ComponentType.h"

namespace zelto {

/// A node built from a layout, with its components and a link to the element around it: where names are looked up.
class LayoutScope {
public:
    struct Member {
        Ref<Component> component;
        const ComponentType* type = nullptr;
        /// Its required fields that nothing has bound yet.
        std::vector<const FieldInfo*> unbound;
    };

    /// A field of one member; it tests false when there is none.
    struct Field {
        explicit operator bool() const { return info != nullptr; }
        /// Notes that the field is bound now, and answers its component.
        Component& Claim() const;

        Member* member = nullptr;
        const FieldInfo* info = nullptr;
    };

    using FieldTest = bool (*)(const FieldInfo&);

    LayoutScope(Node& node, std::shared_ptr<LayoutScope> outer, bool isTop)
        : node(node), outer(std::move(outer)), isTop(isTop) {}

    Node& GetNode() const { return *node; }
    void AddComponent(const ComponentType& type);
    /// Throws for a required field that is unbound.
    void CheckBound() const;

    /// The first field called `name` ("field" or "Component.field") that `fits`, among this node's components.
    Field FindOwnField(std::string_view name, FieldTest fits);
    /// The same, going outwards as far as the top of the copy that is being built. Throws when there is none.
    Field FindEnclosingField(std::string_view name, FieldTest fits);
    /// Calls such as "Pick(2); Close(1)", each of the nearest component with that handler. Throws for unknown ones.
    BoundHandler BindHandlers(std::string_view calls) const;
    /// Binds a reference field to "@Name" or "^". Throws when there is no such thing.
    void BindReference(const Field& field, std::string_view target) const;

private:
    BoundHandler BindHandler(std::string_view call) const;

    Ref<Node> node;
    std::shared_ptr<LayoutScope> outer;
    bool isTop;
    std::vector<Member> members;
};

}  // namespace zelto
