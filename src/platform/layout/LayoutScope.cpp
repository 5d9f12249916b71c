/*
 * Resolves the names in a layout to fields, handlers and nodes. A scope holds one node and its
 * components, and `outer` leads to the scope around it, so searches run from the inside out. A
 * field that is found gets claimed when it is bound, and `CheckBound` reports the required ones
 * that nobody claimed.
 */
#include "platform/layout/LayoutScope.h"

#include "platform/layout/LayoutElement.h"

namespace zelto {
namespace {

/// "Component.name", or a name alone.
struct QualifiedName {
    explicit QualifiedName(std::string_view text) : name(text) {
        if (const size_t dot = text.find('.'); dot != text.npos) {
            component = text.substr(0, dot);
            name = text.substr(dot + 1);
        }
    }

    /// "Toggle" also stands for a variant such as "ZB_Toggle".
    bool Admits(const ComponentType& type) const {
        if (component.empty() || type.name == component) return true;
        // "Toggle" against "ZB_Toggle" looks at index 9 - 6 - 1 = 2, the underscore; "MyToggle"
        // fails. Equal names have returned above, so the type's name is longer here and the index
        // cannot wrap.
        return type.name.ends_with(component) && type.name[type.name.size() - component.size() - 1] == '_';
    }

    std::string_view component, name;
};

}  // namespace

// Whoever binds a field must get the component through this, or `CheckBound` will count a required
// field as unbound. Claiming twice does no harm.
Component& LayoutScope::Field::Claim() const {
    if (info->required) std::erase(member->unbound, info);
    return *member->component;
}

void LayoutScope::AddComponent(const ComponentType& type) {
    Member& member = members.emplace_back(Member{type.addTo(*node), &type, {}});
    for (const auto& [name, field] : type.fields) {
        if (field.required) member.unbound.push_back(&field);
    }
}

void LayoutScope::CheckBound() const {
    for (const Member& member : members) {
        if (member.unbound.empty()) continue;
        std::string names;
        // `unbound` holds addresses of fields without their names, so the names are recovered from
        // the type's map. The first component at fault ends the check.
        for (const auto& [name, field] : member.type->fields) {
            if (std::ranges::count(member.unbound, &field) > 0) names += " " + name;
        }
        throw std::invalid_argument(fmt::format("required fields of {} are unbound:{}", member.type->name, names));
    }
}

LayoutScope::Field LayoutScope::FindOwnField(std::string_view text, FieldTest fits) {
    const QualifiedName wanted(text);
    for (Member& member : members) {
        const auto field = member.type->fields.find(wanted.name);
        if (field == member.type->fields.end() || !wanted.Admits(*member.type)) continue;
        // `fits` lets a later component answer when an earlier one uses the name for another kind
        // of field.
        if (fits(field->second)) return {&member, &field->second};
    }
    return {};
}

LayoutScope::Field LayoutScope::FindEnclosingField(std::string_view name, FieldTest fits) {
    const bool isQualified = name.find('.') != name.npos;
    // The top of a copy is still searched, but nothing beyond it. A plain name that meets a field
    // in need of qualifying moves on outwards.
    for (LayoutScope* scope = this; scope; scope = scope->isTop ? nullptr : scope->outer.get()) {
        const Field field = scope->FindOwnField(name, fits);
        if (field && (isQualified || !field.info->needsQualifying)) return field;
    }
    throw std::invalid_argument(fmt::format("no component here or above has a fitting field '{}'", name));
}

BoundHandler LayoutScope::BindHandlers(std::string_view calls) const {
    std::vector<BoundHandler> handlers;
    // Handlers are looked up now, so an unknown one fails while building and not when the event
    // fires.
    for (const std::string_view call : SplitWords(calls, ';')) handlers.push_back(BindHandler(call));
    return [handlers](const EventValue& value) {
        for (const BoundHandler& handler : handlers) handler(value);
    };
}

BoundHandler LayoutScope::BindHandler(std::string_view call) const {
    std::optional<std::string_view> argument;
    const size_t bracket = call.find('(');
    if (bracket != call.npos && call.ends_with(')')) {
        // "Open(3)" has its bracket at 4 and size 7, so the argument is the 7 - 4 - 2 = 1
        // character "3". "Close()" and "Close" both leave it unset.
        if (!call.ends_with("()")) argument = call.substr(bracket + 1, call.size() - bracket - 2);
        call = call.substr(0, bracket);
    }
    const QualifiedName wanted(call);
    // Unlike the search for fields, this one passes the tops of copies, so the content of a
    // template can call handlers of what surrounds it.
    for (const LayoutScope* scope = this; scope; scope = scope->outer.get()) {
        for (const Member& member : scope->members) {
            const auto handler = member.type->handlers.find(wanted.name);
            if (handler == member.type->handlers.end() || !wanted.Admits(*member.type)) continue;
            // An empty component reference yields a handler that does nothing; the search does not
            // go on to a namesake further out.
            return member.component ? handler->second(*member.component, argument) : [](const EventValue&) {};
        }
    }
    throw std::invalid_argument(fmt::format("unknown handler '{}'", call));
}

void LayoutScope::BindReference(const Field& field, std::string_view target) const {
    const bool byName = target.starts_with('@');
    const auto hasTheName = [name = target.substr(1)](const Node& candidate) { return candidate.Name() == name; };
    // '@' starts at this node, while '^' starts one scope further out and takes the surrounding
    // nodes themselves. `byName` also tells `bindNode` whether it may look below the node found. A
    // candidate without the field's type does not end the search.
    for (const LayoutScope* scope = byName ? this : outer.get(); scope; scope = scope->outer.get()) {
        if (!scope->node) continue;
        // Inactive nodes must be included, since the copy is still inactive while its references
        // are bound.
        Node* found = byName ? scope->node->FindIf(hasTheName, Search::IncludeInactive) : scope->node.Get();
        if (found && field.info->bindNode(field.Claim(), *found, byName)) return;
    }
    throw std::invalid_argument(fmt::format("'{}' finds nothing of the field's type", target));
}

}  // namespace zelto
