#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/Node.h"

namespace zelto {

class LayoutScope;
class Template;
struct LayoutElement;

/// What an event tells the handlers that a layout binds to it.
using EventValue = std::variant<std::monostate, bool, int, float, std::string, Vec2>;
using BoundHandler = std::function<void(const EventValue&)>;

/// One field that a component declares. It has those of the operations that suit its type.
struct FieldInfo {
    bool required = false;
    /// Bound only by a name with its component's in front.
    bool needsQualifying = false;
    std::function<void(Component&, std::string_view)> setValue;
    /// Answers false when the node has nothing of the field's type; `searchBelow` lets it look at descendants.
    std::function<bool(Component&, Node&, bool searchBelow)> bindNode;
    std::function<void(Component&, const Template&)> bindTemplate;
    std::function<void(Component&, BoundHandler)> connect;
    std::function<void(Component&, const LayoutElement&, const LayoutScope&)> readElement;
};

/// Makes the call of a handler on a component, given the argument written in the layout if there is one.
using HandlerInfo = std::function<BoundHandler(Component&, std::optional<std::string_view>)>;

/// All that layouts know of a class of component.
struct ComponentType {
    std::string name;
    std::function<Component&(Node&)> addTo;
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, HandlerInfo, std::less<>> handlers;
};

}  // namespace zelto
