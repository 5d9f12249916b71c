#pragma once

#include <variant>

#include "platform/core/Json.h"

namespace zelto {

/// What a `Json` handle points at; private to its implementation. The alternatives are in the order of `Json::Kind`.
struct Json::Value {
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<Member>> data;

    template <class T>
    static std::shared_ptr<Value> Of(T content) {
        auto value = std::make_shared<Value>();
        value->data.emplace<T>(std::move(content));
        return value;
    }
};

using JsonItems = std::vector<Json>;
using JsonMembers = std::vector<Json::Member>;

template <class T>
T* Json::Get() const {
    return value ? std::get_if<T>(&value->data) : nullptr;
}

}  // namespace zelto
