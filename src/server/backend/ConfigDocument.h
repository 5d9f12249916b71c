#pragma once

#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace zelto {

/// A JSON text together with its tree, which is parsed when it is first read after a change.
class ConfigDocument {
public:
    const std::string& Text() const { return text; }

    const Json& Tree() const {
        if (!tree) tree = Json::Parse(text);
        return *tree;
    }

    /// False when the text was the same already.
    bool Store(std::string newText) {
        if (newText == text) return false;
        text = std::move(newText);
        tree.reset();
        return true;
    }

private:
    std::string text;
    mutable std::optional<Json> tree;
};

}  // namespace zelto
