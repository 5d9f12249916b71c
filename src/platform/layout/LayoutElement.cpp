/*
 * Parses XML text into a tree of elements that know their file and line, and looks up their
 * attributes. `Parse` lets pugixml read the text, then `Reader` copies the result recursively and
 * turns offsets into lines. Faults in the text leave as `LayoutError`.
 */
#include "platform/layout/LayoutElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace zelto {
namespace {

/// Turns the parser's nodes into elements. They come in the order of the text, so lines are counted in one pass.
class Reader {
public:
    Reader(std::string_view xml, std::string file) : xml(xml), source{std::make_shared<std::string>(file), 1} {}

    // Offsets must not decrease from call to call, as the count does not go back. For
    // "<A>\n<B/>\n</A>" and offset 5, the newline at 3 raises the line to 2 and the one at 8 ends
    // the loop. With no newline left, `find` gives `npos`, which ends it too.
    const LayoutSource& SourceAt(std::ptrdiff_t offset) {
        for (auto end = xml.find('\n', counted); end < static_cast<size_t>(offset); end = xml.find('\n', counted)) {
            counted = end + 1;
            ++source.line;
        }
        return source;
    }

    LayoutElement Read(pugi::xml_node node) {
        LayoutElement element{.tag = node.name(), .source = SourceAt(node.offset_debug())};
        // pugixml drops comments and blank text by default, so those do not end up here; real text
        // between tags does.
        if (node.type() != pugi::node_element) throw LayoutError(element.source, "text belongs in an attribute");
        for (auto attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            // pugixml accepts repeated attributes, and `Find` would silently answer the first.
            if (element.Find(attribute.name())) {
                throw LayoutError(element.source, fmt::format("'{}' is given twice", attribute.name()));
            }
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (auto child = node.first_child(); child; child = child.next_sibling()) {
            element.children.push_back(Read(child));
        }
        return element;
    }

private:
    std::string_view xml;
    LayoutSource source;
    size_t counted = 0;
};

}  // namespace

// A source without a file still makes a message: a default one begins with ":0: ".
LayoutError::LayoutError(const LayoutSource& source, std::string_view fault)
    : std::runtime_error(fmt::format("{}:{}: {}", source.file ? *source.file : "", source.line, fault)) {}

LayoutElement LayoutElement::Parse(std::string_view xml, std::string file) {
    Reader reader(xml, std::move(file));
    pugi::xml_document document;
    // `load_buffer` works on a copy, so `xml` stays intact for counting lines. Text without any
    // element already fails here.
    const auto result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw LayoutError(reader.SourceAt(result.offset), result.description());
    if (const auto second = document.document_element().next_sibling()) {
        throw LayoutError(reader.SourceAt(second.offset_debug()), "a layout has one root element");
    }
    return reader.Read(document.document_element());
}

const std::string* LayoutElement::Find(std::string_view name) const {
    for (const auto& attribute : attributes) {
        if (attribute.name == name) return &attribute.value;
    }
    return nullptr;
}

const std::string& LayoutElement::Get(std::string_view name) const {
    if (const auto* value = Find(name)) return *value;
    throw LayoutError(source, fmt::format("<{}> needs '{}'", tag, name));
}

// Erasing moves the later attributes, so pointers from an earlier `Find` on this element must not
// be used afterwards.
std::string LayoutElement::Take(std::string_view name) {
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute) {
        if (attribute->name != name) continue;
        std::string value = std::move(attribute->value);
        attributes.erase(attribute);
        return value;
    }
    return {};
}

// The words are views into `text`, which must outlive them. With ';', " a ;; b c" gives "a" and "b
// c": spaces inside a word stay.
std::vector<std::string_view> SplitWords(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        const std::string_view word = text.substr(0, end);
        if (const size_t first = word.find_first_not_of(' '); first != word.npos) {
            words.push_back(word.substr(first, word.find_last_not_of(' ') + 1 - first));
        }
        // After the last word `end` equals the size, and removing one more would overrun the view.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

}  // namespace zelto
