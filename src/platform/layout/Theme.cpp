/*
 * Holds the shared definitions and rewrites layouts with them. The constructor sorts every
 * definition into a table by its tag, and the bodies of pieces stay unexpanded until they are
 * used. Expand works from the outside in: styles and pieces of an element first, then its
 * includes, then its children. Text alignment goes last, when the labels below have taken their
 * final form.
 */
#include "platform/layout/Theme.h"
#include "platform/core/ColorText.h"

#include <fmt/format.h>

#include "platform/layout/LayoutFiles.h"
#include "platform/layout/LayoutValues.h"
#include "platform/layout/Piece.h"

namespace zelto {
namespace {

// Stops a piece whose root leads back to its own tag, which would otherwise expand for ever.
constexpr int kDeepestNesting = 100;

/// Puts the files that an `<Include>` names in its place.
void ResolveIncludes(LayoutElement& parent) {
    if (std::ranges::none_of(parent.children, [](auto& child) { return child.tag == "Include"; })) return;
    // The list is emptied and refilled in order, so included elements stand where their Include
    // stood.
    for (auto& child : std::exchange(parent.children, {})) {
        if (child.tag != "Include") {
            parent.children.push_back(std::move(child));
        } else if (const auto* folder = child.Find("folder")) {
            for (const auto& path : ListLayoutFiles(*folder)) parent.children.push_back(ReadLayoutFile(path));
        } else {
            // Taking `file` out keeps it from being copied onto the included root with the other
            // attributes below.
            AtSource(child.source, [&] { parent.children.push_back(ReadLayoutFile(child.Take("file"))); });
            for (auto& attribute : child.attributes) {
                // The old value goes first, so the Include's attribute replaces it instead of
                // standing beside it.
                parent.children.back().Take(attribute.name);
                parent.children.back().attributes.push_back(std::move(attribute));
            }
        }
    }
}

// Goes down through columns and scroll views only; labels inside any other element keep their
// alignment, as does a label with its own `align`.
void AlignLabels(LayoutElement& column, const std::string& align) {
    for (auto& child : column.children) {
        if (child.tag == "Label" && !child.Find("align")) child.attributes.push_back({"align", align});
        if (child.tag == "Column" || child.tag == "ScrollView") AlignLabels(child, align);
    }
}

}  // namespace

Theme::Theme() {
    for (const auto folder : {"theme", "pieces"}) {
        for (const auto& path : ListLayoutFiles(folder)) {
            for (auto& definition : ReadLayoutFile(path).children) Define(std::move(definition));
        }
    }
}

void Theme::Define(LayoutElement definition) {
    // Copied up front, because `add` may have moved the definition away by the time it reports a
    // duplicate.
    const LayoutSource source = definition.source;
    const auto add = [&](auto& table, std::string name, auto&& value) {
        if (!table.emplace(name, std::move(value)).second) throw LayoutError(source, name + " is defined twice");
    };
    if (definition.tag == "Color") {
        // The value may name another colour, as in "main/50", but that one must be defined
        // already, since it is looked up here.
        AtSource(source, [&] { add(colors, definition.Get("name"), ColorOf(definition.Get("value"))); });
    } else if (definition.tag == "Style") {
        // `for` and `name` are taken out, or the style would hand them to elements as attributes.
        // They form the key, such as "Label.title".
        const std::string tag = definition.Take("for");
        const std::string name = definition.Take("name");
        add(styles, tag + "." + name, definition);
    } else if (definition.tag == "Piece") {
        if (definition.children.size() != 1) throw LayoutError(source, "a piece has one root element");
        add(pieces, definition.Get("tag"), definition);
    } else if (definition.tag == "Clip") {
        add(clips, definition.Get("name"), definition);
    } else if (definition.tag == "Implies") {
        for (const auto attribute : SplitWords(definition.Get("attributes"))) {
            add(implied, std::string(attribute), std::string(definition.Get("component")));
        }
    } else {
        throw LayoutError(source, fmt::format("<{}> defines nothing", definition.tag));
    }
}

// "main/50" splits at the slash: the colour of "main" with alpha 50 / 100 = 0.5. A defined name is
// tried before hex digits.
Color Theme::ColorOf(std::string_view text) const {
    if (const size_t slash = text.find('/'); slash != text.npos) {
        return ColorOf(text.substr(0, slash)).WithAlpha(ParsedValue<float>(text.substr(slash + 1)) / 100);
    }
    const auto named = colors.find(text);
    if (named != colors.end()) return named->second;
    if (const auto written = ParseHexColor(text)) return *written;
    throw std::invalid_argument(fmt::format("unknown colour '{}'", text));
}

const LayoutElement& Theme::Clip(std::string_view name) const {
    const auto clip = clips.find(name);
    if (clip == clips.end()) throw std::invalid_argument(fmt::format("unknown clip '{}'", name));
    return clip->second;
}

const std::string* Theme::ComponentImpliedBy(std::string_view attribute) const {
    const auto entry = implied.find(attribute);
    return entry == implied.end() ? nullptr : &entry->second;
}

void Theme::Expand(LayoutElement& element) const {
    // The root of a piece may be another piece, so this repeats until the tag is no piece. Styles
    // come first in each round, so that a style for the piece's tag can set its parameters.
    for (int depth = 0;; ++depth) {
        if (depth > kDeepestNesting) throw LayoutError(element.source, "a piece stands for itself");
        ApplyStyles(element);
        const auto piece = pieces.find(element.tag);
        if (piece == pieces.end()) break;
        element = ExpandPiece(piece->second, std::move(element));
    }
    // A style that is still here matched none of the tags that the element went through.
    if (const auto* style = element.Find("style")) {
        throw LayoutError(element.source, fmt::format("unknown style '{}'", *style));
    }
    ResolveIncludes(element);
    for (auto& child : element.children) Expand(child);
    // Children are expanded by now, so pieces have become labels and an inner `textAlign` has
    // already set its own, which wins over this one.
    if (const std::string align = element.Take("textAlign"); !align.empty()) AlignLabels(element, align);
}

/// Styles only fill in what is missing, so the last goes first. Those of other tags are left for a piece's root.
void Theme::ApplyStyles(LayoutElement& element) const {
    // The words are views into this string, so it must outlive them.
    const std::string names = element.Take("style");
    const auto words = SplitWords(names);
    std::string unknown;
    for (auto name = words.rbegin(); name != words.rend(); ++name) {
        // The loop runs backwards, so each unknown name goes in front to restore the written
        // order. They return to the element as `style`, and ExpandPiece carries them to the
        // piece's root.
        if (!ApplyStyle(element, *name)) unknown = fmt::format("{}{}{}", *name, unknown.empty() ? "" : " ", unknown);
    }
    ApplyStyle(element, "default");
    if (!unknown.empty()) element.attributes.push_back({"style", unknown});
}

// Answers false only when the tag has no style of that name. The style's own attributes go in
// before those of its base, so they win; the base is looked up under the same tag.
bool Theme::ApplyStyle(LayoutElement& element, std::string_view name) const {
    const auto style = styles.find((element.tag + '.').append(name));
    if (style == styles.end()) return false;
    for (const auto& attribute : style->second.attributes) {
        if (attribute.name != "style" && !element.Find(attribute.name)) element.attributes.push_back(attribute);
    }
    if (const auto* base = style->second.Find("style"); base && !ApplyStyle(element, *base)) {
        throw LayoutError(style->second.source, fmt::format("unknown style '{}'", *base));
    }
    return true;
}

}  // namespace zelto
