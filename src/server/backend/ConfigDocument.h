#pragma once

#include <optional>
#include <string>

#include "platform/core/DateTime.h"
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

    /// When the text last arrived, changed or not: what a document says of time, such as minutes since something, is
    /// true as of then.
    DateTime StoredAt() const { return storedAt; }

    /// False when the text was the same already.
    bool Store(std::string newText) {
        storedAt = DateTime::UtcNow();
        if (newText == text) return false;
        text = std::move(newText);
        tree.reset();
        return true;
    }

private:
    std::string text;
    mutable std::optional<Json> tree;
    DateTime storedAt;
};

}  // namespace zelto
