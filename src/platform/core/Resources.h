#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace zelto {

/// The built-in resources in assets/: `Service<Resources>()`.
///
/// A resource's name is its path there without the extension, such as "Music/menu". Names are only looked up in a
/// listing of the folder, so one that came from outside can reach no other file.
class Resources {
public:
    /// Each with its dot, in order of preference; none stands for any.
    using Extensions = std::initializer_list<std::string_view>;

    Resources();
    explicit Resources(const std::filesystem::path& folder);

    std::optional<std::filesystem::path> Find(std::string_view name, Extensions extensions = {}) const;
    std::optional<std::string> ReadText(std::string_view name, Extensions extensions = {}) const;

    /// The full names of the resources in `folder` and below it, in byte order.
    std::vector<std::string> List(std::string_view folder, Extensions extensions = {}) const;

    /// The `T` called `name`, the same object each time; null when there is no such resource.
    /// `make` takes the file's path and answers a `std::shared_ptr<T>`; it is called once.
    template <class T, class Make>
    std::shared_ptr<T> Load(std::string_view name, Extensions extensions, Make make) {
        auto& ofType = loaded[typeid(T)];
        if (const auto known = ofType.find(name); known != ofType.end()) {
            return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(known->second));
        }
        const auto file = Find(name, extensions);
        if (!file) return nullptr;
        std::shared_ptr<T> resource = make(*file);
        ofType.emplace(name, resource);
        return resource;
    }

private:
    std::map<std::string, std::vector<std::filesystem::path>, std::less<>> files;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> loaded;
};

}  // namespace zelto
