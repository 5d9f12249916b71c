#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelto {

/// A place in a layout file.
struct LayoutSource {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// A fault in a layout. Its message begins with the file and the line.
class LayoutError : public std::runtime_error {
public:
    LayoutError(const LayoutSource& source, std::string_view fault);
};

struct LayoutAttribute {
    std::string name;
    std::string value;
};

/// One element of a layout file.
struct LayoutElement {
    /// Reads XML text with one root element; `file` names it in errors.
    static LayoutElement Parse(std::string_view xml, std::string file);

    /// The value of an attribute, or null.
    const std::string* Find(std::string_view name) const;
    /// The value of an attribute that must be there.
    const std::string& Get(std::string_view name) const;
    /// Removes an attribute and answers its value; empty when it was not there.
    std::string Take(std::string_view name);

    std::string tag;
    std::vector<LayoutAttribute> attributes;
    std::vector<LayoutElement> children;
    LayoutSource source;
};

/// The parts of `text` between separators, without surrounding spaces and without empty ones.
std::vector<std::string_view> SplitWords(std::string_view text, char separator = ' ');

}  // namespace zelto
