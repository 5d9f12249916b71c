/*
 * Replaces the use of a piece by a filled-in copy of the piece's root. The parameters are taken
 * out of the use first, then the body is copied, which also moves children of the use into slots.
 * What is left of the use goes onto the new root: attributes are laid over it and children without
 * a slot name are appended.
 */
#include "platform/layout/Piece.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelto {
namespace {

// Consumes `use` step by step, so an Expansion is good for one Run.
class Expansion {
public:
    // Every attribute of the piece except `tag` is a parameter with its default. A value in the
    // use wins even when it is empty, and taking it out keeps it from being laid over the root
    // later.
    Expansion(const LayoutElement& piece, LayoutElement written) : use(std::move(written)) {
        for (const auto& [name, fallback] : piece.attributes) {
            if (name != "tag") parameters.attributes.push_back({name, use.Find(name) ? use.Take(name) : fallback});
        }
    }

    LayoutElement Run(const LayoutElement& body) {
        LayoutElement root = Copy(body);
        for (auto& attribute : use.attributes) Overlay(root, std::move(attribute));
        for (auto& child : use.children) {
            // FillSlot strips `slot` from each child it places, so a child that still has it asked
            // for a slot that the copy does not contain.
            if (const auto* slot = child.Find("slot")) {
                throw LayoutError(child.source, fmt::format("<{}> has no slot '{}'", use.tag, *slot));
            }
            root.children.push_back(std::move(child));
        }
        return root;
    }

private:
    /// Lists of names add up; any other attribute replaces the piece's.
    static void Overlay(LayoutElement& root, LayoutAttribute attribute) {
        const std::string own = root.Take(attribute.name);
        // The use's style goes last because later styles win in Theme::ApplyStyles. Components and
        // fields put the use's names first: own "a" and given "b" make "b a".
        if (!own.empty() && attribute.name == "style") attribute.value = own + " " + attribute.value;
        if (!own.empty() && (attribute.name == "component" || attribute.name == "field")) attribute.value += " " + own;
        root.attributes.push_back(std::move(attribute));
    }

    /// Braces around anything but a parameter's name stay as they are, as in the format "{0}".
    std::string Substitute(std::string text) const {
        for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
            const size_t length = text.find('}', open) - open - 1;
            const std::string* value = parameters.Find(std::string_view(text).substr(open + 1, length));
            if (value) text.replace(open, length + 2, *value);
            // Steps over the inserted value, so braces inside it are not replaced again and a
            // parameter that contains its own name cannot loop. After an unknown name the search
            // goes on one character later, which finds the inner name in "{{title}}".
            open += value ? value->size() : 1;
        }
        return text;
    }

    // With if="{icon}", an empty `icon` drops the child; with `unless` it keeps it. Only children
    // are tested, not the root.
    bool IsWanted(const LayoutElement& element) const {
        const auto* needed = element.Find("if");
        const auto* barred = element.Find("unless");
        return (!needed || !Substitute(*needed).empty()) && (!barred || Substitute(*barred).empty());
    }

    /// The copy reports its faults where the piece is used, since its values come from there.
    LayoutElement Copy(const LayoutElement& original) {
        LayoutElement copy{.tag = original.tag, .source = use.source};
        copy.attributes.reserve(original.attributes.size());
        for (const auto& [name, written] : original.attributes) {
            if (name == "if" || name == "unless") continue;
            std::string value = Substitute(written);
            // An attribute that substitution made empty is left out, so an empty parameter leaves
            // it unset. One that was written empty stays.
            if (!value.empty() || written.empty()) copy.attributes.push_back({name, std::move(value)});
        }
        for (const auto& child : original.children) {
            if (!IsWanted(child)) continue;
            if (child.tag == "Slot") {
                FillSlot(child, copy);
            } else {
                copy.children.push_back(Copy(child));
            }
        }
        return copy;
    }

    // A named slot takes the children that ask for it, an unnamed one those that name none. They
    // land directly in `parent`, in order, and the first of two equal slots gets them all.
    void FillSlot(const LayoutElement& slot, LayoutElement& parent) {
        const auto* name = slot.Find("name");
        std::vector<LayoutElement> others;
        for (auto& child : use.children) {
            const auto* wanted = child.Find("slot");
            const bool belongs = name ? wanted && *wanted == *name : !wanted;
            if (belongs) child.Take("slot");
            (belongs ? parent.children : others).push_back(std::move(child));
        }
        use.children = std::move(others);
    }

    LayoutElement use;
    LayoutElement parameters;
};

}  // namespace

// Needs a piece with a child; Theme::Define accepts only those with exactly one.
LayoutElement ExpandPiece(const LayoutElement& piece, LayoutElement use) {
    return Expansion(piece, std::move(use)).Run(piece.children.front());
}

}  // namespace zelto
