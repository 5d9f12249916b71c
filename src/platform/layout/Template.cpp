/*
 * Turns layout files or XML text into templates and builds nodes from them. The Theme expands an
 * element tree once, before it is shared as const, and LayoutBuilder then makes each copy from
 * that same tree.
 */
#include "platform/layout/Template.h"

#include "platform/core/Services.h"
#include "platform/layout/LayoutBuilder.h"
#include "platform/layout/LayoutFiles.h"
#include "platform/layout/Theme.h"

namespace zelto {
namespace {

struct LoadedTemplates {
    std::map<std::string, Template, std::less<>> byPath;
};

// A whole layout has no components around it, hence the null surroundings.
Template Expanded(LayoutElement root) {
    Service<Theme>().Expand(root);
    return {std::make_shared<const LayoutElement>(std::move(root)), nullptr};
}

}  // namespace

Template Template::Load(std::string_view path) {
    auto& loaded = Service<LoadedTemplates>().byPath;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
    // The right side is evaluated first, so a layout that throws leaves no entry behind and is
    // read again on the next call.
    return loaded[std::string(path)] = Expanded(ReadLayoutFile(path));
}

Template Template::FromXml(std::string_view xml, std::string sourceName) {
    return Expanded(LayoutElement::Parse(xml, std::move(sourceName)));
}

Node& Template::Instantiate(Node* parent) const {
    Node& node = InstantiateInactive(parent);
    // Activation comes last, once Build has finished the whole copy.
    node.SetActive(LayoutBuilder::StartsActive(*element));
    return node;
}

Node& Template::InstantiateInactive(Node* parent) const {
    if (!element) throw DeadReference();
    return LayoutBuilder(element).Build(parent, surroundings);
}

Node& Template::InstantiateForCheck(std::set<std::string>& files) const {
    return LayoutBuilder(element, &files).Build(nullptr, surroundings);
}

void ParseValue(std::string_view path, Template& value) {
    value = Template::Load(path);
}

}  // namespace zelto
