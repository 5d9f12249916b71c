/*
 * Turns a tree of layout elements into nodes with components and bound fields. `Build` creates the
 * top node and `BuildNode` descends from it: on each node come the components, then the
 * attributes, the children and at last the node's own `field` names. Attributes that refer to
 * other nodes are put aside in `built`, and `Finish` binds them once the whole copy stands, then
 * checks the required fields. `built` is not cleared, so one builder serves one call of `Build`.
 */
#include "platform/layout/LayoutBuilder.h"

#include "platform/core/Services.h"
#include "platform/layout/ComponentRegistry.h"
#include "platform/layout/NodeAttributes.h"
#include "platform/layout/Theme.h"

namespace zelto {
namespace {

// An event counts too, because its attribute holds the handler calls as text.
bool TakesText(const FieldInfo& field) {
    return field.setValue || field.connect;
}
bool TakesNode(const FieldInfo& field) {
    return static_cast<bool>(field.bindNode);
}
bool TakesTemplate(const FieldInfo& field) {
    return static_cast<bool>(field.bindTemplate);
}
bool TakesElement(const FieldInfo& field) {
    return static_cast<bool>(field.readElement);
}

// The builder reads these attributes itself, so they must not reach the components, where they
// would be unknown attributes.
bool IsStructural(const std::string& attribute) {
    static const std::set<std::string> kNames{"name", "active", "component", "field", "template"};
    return kNames.contains(attribute);
}

std::vector<std::string_view> WordsOf(const LayoutElement& element, std::string_view attribute) {
    const std::string* text = element.Find(attribute);
    return text ? SplitWords(*text) : std::vector<std::string_view>();
}

// The first that exists wins: `name`, a `field` word without a dot, the first component, the tag.
// With `field="Slider.handle knob"` the node is called "knob", as the qualified word is passed
// over.
std::string NameOf(const LayoutElement& element) {
    if (const std::string* name = element.Find("name")) return *name;
    for (const auto field : WordsOf(element, "field")) {
        if (field.find('.') == field.npos) return std::string(field);
    }
    const auto components = WordsOf(element, "component");
    return components.empty() ? element.tag : std::string(components.front());
}

const ComponentType& TypeCalled(std::string_view name) {
    if (const auto* type = Service<ComponentRegistry>().Find(name)) return *type;
    throw std::invalid_argument(fmt::format("unknown element or component '{}'", name));
}

/// Answers false for a reference, which has to wait.
bool ApplyAttribute(const LayoutAttribute& attribute, LayoutScope& scope) {
    const bool looksLikeReference = attribute.value.starts_with('@') || attribute.value == "^";
    // The look of the value is not enough: if no component here has a node field of that name, the
    // value goes on as plain text, so a label may begin with '@'.
    if (looksLikeReference && scope.FindOwnField(attribute.name, TakesNode)) return false;
    const auto field = scope.FindOwnField(attribute.name, TakesText);
    if (!field) throw std::invalid_argument(fmt::format("unknown attribute '{}'", attribute.name));
    if (field.info->connect) {
        field.info->connect(field.Claim(), scope.BindHandlers(attribute.value));
    } else {
        field.info->setValue(field.Claim(), attribute.value);
    }
    return true;
}

// Has to run after the children are built, since `bindNode` is told to search below the node and
// may find its match in a descendant.
void BindFields(const LayoutElement& element, LayoutScope& scope) {
    for (const auto name : WordsOf(element, "field")) {
        const auto field = scope.FindEnclosingField(name, TakesNode);
        if (!field.info->bindNode(field.Claim(), scope.GetNode(), true)) {
            throw std::invalid_argument(fmt::format("there is nothing here of the type of the field '{}'", name));
        }
    }
}

}  // namespace

// An element without the attribute starts active.
bool LayoutBuilder::StartsActive(const LayoutElement& element) {
    const std::string* active = element.Find("active");
    return !active || ParsedValue<bool>(*active);
}

Node& LayoutBuilder::Build(Node* parent, ScopePtr surroundings) {
    Node& node = Node::CreateInactive(NameOf(*root), parent);
    try {
        BuildNode(*root, node, std::move(surroundings));
        // Inside the `try` as well, because unresolved references and unbound required fields come
        // to light here, when the nodes already exist.
        Finish();
    } catch (...) {
        node.DestroyNow();
        throw;
    }
    return node;
}

void LayoutBuilder::BuildNode(const LayoutElement& element, Node& node, ScopePtr outer) {
    // Told by address, not by content. In the scope this mark ends the outward search for fields,
    // so that the inside of a copy does not bind itself to fields of its surroundings.
    const bool isTop = &element == root.get();
    const auto scope = std::make_shared<LayoutScope>(node, std::move(outer), isTop);
    if (checkedFiles) checkedFiles->insert(*element.source.file);
    if (node.Parent()) node.SetLayer(node.Parent()->Layer());

    std::vector<const LayoutAttribute*> references;
    AtSource(element.source, [&] {
        AddComponents(element, *scope, references);
        // What stays in the list are the references, for which `ApplyAttribute` answered false;
        // `Finish` needs them.
        std::erase_if(references, [&](const LayoutAttribute* attribute) { return ApplyAttribute(*attribute, *scope); });
        BuildChildren(element, scope);
        BindFields(element, *scope);
        // The top is left out whatever its `active` says, because its references are still unbound
        // at this point.
        if (StartsActive(element) && !isTop) node.SetActive(true);
    });
    // Children are recorded before their parents. The plain pointers to elements and attributes
    // hold because `root` keeps the tree alive and unchanged.
    built.push_back({&element, scope, std::move(references)});
}

/// Leaves in `rest` the attributes that are the components' to take.
void LayoutBuilder::AddComponents(const LayoutElement& element, LayoutScope& scope,
                                  std::vector<const LayoutAttribute*>& rest) {
    Node& node = scope.GetNode();
    NodeAttributes placement(node);
    for (const auto& attribute : element.attributes) {
        if (!IsStructural(attribute.name) && !placement.Read(attribute)) rest.push_back(&attribute);
    }
    // An `Object` gets no `RectTransform`, and the placement is applied without one.
    placement.Apply(element.tag == "Object" ? nullptr : &node.AddComponent<RectTransform>());

    // The tag's component comes before those of `component`, and the order counts: when two
    // components have a fitting field of the same name, the first one added gets the attribute.
    if (element.tag != "Node" && element.tag != "Object") scope.AddComponent(TypeCalled(element.tag));
    for (const auto name : WordsOf(element, "component")) scope.AddComponent(TypeCalled(name));
    // Comes after the named components, so that a component is implied just where none present
    // takes the attribute. Once added, it also answers for later attributes that it takes, which
    // keeps it from being added twice for them.
    for (const LayoutAttribute* attribute : rest) {
        const std::string* implied = Service<Theme>().ComponentImpliedBy(attribute->name);
        if (implied && !scope.FindOwnField(attribute->name, TakesText)) scope.AddComponent(TypeCalled(*implied));
    }
}

/// Data elements are read last, since they may name the nodes beside them.
void LayoutBuilder::BuildChildren(const LayoutElement& element, const ScopePtr& scope) {
    std::vector<const LayoutElement*> data;
    for (const LayoutElement& child : element.children) {
        // Asked first, so a tag that a component here reads as data is not built as a node, even
        // with a `template` attribute.
        if (scope->FindOwnField(child.tag, TakesElement)) {
            data.push_back(&child);
        } else if (child.Find("template")) {
            AtSource(child.source, [&] { KeepTemplate(child, scope); });
        } else {
            BuildNode(child, Node::CreateInactive(NameOf(child), &scope->GetNode()), scope);
        }
    }
    for (const LayoutElement* child : data) {
        const auto field = scope->FindOwnField(child->tag, TakesElement);
        AtSource(child->source, [&] { field.info->readElement(field.Claim(), *child, *scope); });
    }
}

void LayoutBuilder::KeepTemplate(const LayoutElement& element, const ScopePtr& scope) {
    // One element may serve several fields: each word gets a `Template` of its own. The search
    // starts at the parent's scope, as the element itself has no node yet.
    for (const auto name : WordsOf(element, "template")) {
        const auto field = scope->FindEnclosingField(name, TakesTemplate);
        field.info->bindTemplate(field.Claim(), Template({root, &element}, scope));
    }
    if (checkedFiles) templatesToCheck.push_back({&element, scope, {}});
}

void LayoutBuilder::Finish() {
    for (const Built& one : built) {
        AtSource(one.element->source, [&] {
            for (const LayoutAttribute* reference : one.references) {
                // References go before `CheckBound`, since binding one strikes a required field
                // off the list of those unbound.
                one.scope->BindReference(one.scope->FindOwnField(reference->name, TakesNode), reference->value);
            }
            one.scope->CheckBound();
        });
    }
    for (const Built& kept : templatesToCheck) {
        // The trial copy takes the scope where the template was kept as its surroundings, so its
        // handlers and references resolve from there. The new builder's pointer shares ownership
        // of the whole tree but points at the template, which makes that element the top.
        // Templates nested in it are tried in turn by that builder's own `Finish`.
        LayoutBuilder({root, kept.element}, checkedFiles).Build(&kept.scope->GetNode(), kept.scope);
    }
}

}  // namespace zelto
