#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/layout/LayoutElement.h"
#include "platform/layout/LayoutScope.h"

namespace zelto {

/// Builds one copy of an expanded element. Use `Template` rather than this.
class LayoutBuilder {
public:
    /// With `checkedFiles` it builds the templates inside too, and notes every file that it meets.
    explicit LayoutBuilder(std::shared_ptr<const LayoutElement> root, std::set<std::string>* checkedFiles = nullptr)
        : root(std::move(root)), checkedFiles(checkedFiles) {}

    static bool StartsActive(const LayoutElement& element);

    /// The copy is left inactive. After a fault nothing of it remains.
    Node& Build(Node* parent, std::shared_ptr<LayoutScope> surroundings);

private:
    using ScopePtr = std::shared_ptr<LayoutScope>;
    struct Built {
        const LayoutElement* element;
        ScopePtr scope;
        /// Attributes that wait until all nodes exist.
        std::vector<const LayoutAttribute*> references;
    };

    void BuildNode(const LayoutElement& element, Node& node, ScopePtr outer);
    void AddComponents(const LayoutElement& element, LayoutScope& scope, std::vector<const LayoutAttribute*>& rest);
    void BuildChildren(const LayoutElement& element, const ScopePtr& scope);
    void KeepTemplate(const LayoutElement& element, const ScopePtr& scope);
    void Finish();

    std::shared_ptr<const LayoutElement> root;
    std::set<std::string>* checkedFiles;
    std::vector<Built> built;
    std::vector<Built> templatesToCheck;
};

}  // namespace zelto
