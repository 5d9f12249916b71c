#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace zelto {

class LayoutScope;
struct LayoutElement;

/// A layout, or an element of one, from which any number of copies can be built. A cheap value.
/// A fault in it is thrown as a `LayoutError`.
class Template {
public:
    /// An absent one.
    Template() = default;
    Template(std::shared_ptr<const LayoutElement> element, std::shared_ptr<LayoutScope> surroundings)
        : element(std::move(element)), surroundings(std::move(surroundings)) {}

    /// The layout `assets/layouts/<path>.xml`, which is read once.
    static Template Load(std::string_view path);
    static Template FromXml(std::string_view xml, std::string sourceName = "<text>");

    explicit operator bool() const { return element != nullptr; }

    /// Builds a copy as the last child of `parent`, or at the top of the scene. It is active unless its element says
    /// otherwise; all its fields are bound before any of its hooks run.
    Node& Instantiate(Node* parent = nullptr) const;
    Node& Instantiate(Node& parent) const { return Instantiate(&parent); }
    /// The same, but it stays inactive, so that it can be set up before its hooks run.
    Node& InstantiateInactive(Node* parent = nullptr) const;

    /// Builds a copy and answers its `T`.
    template <class T>
    T& Instantiate(Node* parent) const {
        return *Ref<T>(Instantiate(parent).GetComponentInChildren<T>(Search::IncludeInactive));
    }
    template <class T>
    T& Instantiate(Node& parent) const {
        return Instantiate<T>(&parent);
    }

    /// Builds an inactive copy with one copy of every template in it, to bring out their faults.
    /// Adds the files that went into it to `files`.
    Node& InstantiateForCheck(std::set<std::string>& files) const;

private:
    std::shared_ptr<const LayoutElement> element;
    /// The components around its element, which its copies may call and refer to.
    std::shared_ptr<LayoutScope> surroundings;
};

/// In an attribute, a template is the path of a layout.
void ParseValue(std::string_view path, Template& value);

}  // namespace zelto
