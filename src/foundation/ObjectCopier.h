#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace zelto {

/// Deep copies. Shared pointers and vectors are followed; any other type is copied by its `Clone` member, which it
/// needs if it shares state with its copies, or else by its copy constructor.
struct ObjectCopier {
    template <class T>
    static T Clone(const T& source) {
        if constexpr (requires { T(source.Clone()); }) {
            return source.Clone();
        } else {
            static_assert(std::is_copy_constructible_v<T> && !std::is_pointer_v<T>, "The type must be serializable.");
            return source;
        }
    }

    template <class T>
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
        return source ? std::make_shared<T>(Clone(*source)) : nullptr;
    }

    template <class T>
    static std::vector<T> Clone(const std::vector<T>& source) {
        std::vector<T> copy;
        for (const T& item : source) copy.push_back(Clone(item));
        return copy;
    }
};

}  // namespace zelto
