/*
 * Reads and lists the layout files in the assets folder; paths are relative to `layouts` and lack
 * the extension, so what `ListLayoutFiles` answers suits `ReadLayoutFile`.
 */
#include "platform/layout/LayoutFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Folders.h"
#include "platform/core/Services.h"

namespace zelto {
namespace {

std::filesystem::path LayoutsFolder() {
    return Service<Folders>().assets / "layouts";
}

}  // namespace

LayoutElement ReadLayoutFile(std::string_view path) {
    const std::string name = std::string(path) + ".xml";
    const std::ifstream file(LayoutsFolder() / name);
    if (!file) throw std::invalid_argument("There is no layout " + name);
    std::ostringstream text;
    text << file.rdbuf();
    return LayoutElement::Parse(text.view(), "assets/layouts/" + name);
}

std::vector<std::string> ListLayoutFiles(std::string_view folder) {
    const auto root = LayoutsFolder();
    std::vector<std::string> paths;
    std::error_code absent;
    // With the error code a missing folder gives an empty range instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, absent)) {
        if (entry.path().extension() != ".xml") continue;
        // Relative to `layouts`, not to `folder`: "layouts/shop/Offer.xml" becomes "shop/Offer".
        paths.push_back(entry.path().lexically_relative(root).replace_extension().string());
    }
    // Directory iteration has no specified order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace zelto
