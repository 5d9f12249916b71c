/*
 * Collects an element's placement attributes and works out its rectangle from them. Read handles
 * one attribute at a time: scale, rotation and layer go straight to the node, while the rest wait
 * in the members. Apply must come after the last Read, because size, anchor, margin and pivot
 * depend on one another.
 */
#include "platform/layout/NodeAttributes.h"

#include "platform/layout/LayoutValues.h"

namespace zelto {
namespace {

/// Four rows of four: the vertical alignment, from the bottom up, chooses the row and the horizontal one the column.
constexpr std::string_view kAnchorWords =
    "bottom-left bottom-center bottom-right bottom "
    "center-left center center-right middle "
    "top-left top-center top-right top "
    "left center-column right fill";

// Center and Stretch both give 0.5, so an axis that would stretch but has a fixed size ends up
// centred.
float ShareOf(Alignment alignment) {
    return alignment == Alignment::Start ? 0 : alignment == Alignment::End ? 1 : 0.5f;
}

}  // namespace

bool NodeAttributes::Read(const LayoutAttribute& attribute) {
    using Reader = void (*)(NodeAttributes&, std::string_view);
    using Text = std::string_view;
    // Built once, on the first call. The lambdas capture nothing, so they convert to plain
    // function pointers and get the object as `self`.
    static const std::map<std::string, Reader> kReaders{
        {"width", [](NodeAttributes& self, Text text) { ParseValue(text, self.hints.size[kHorizontal]); }},
        {"height", [](NodeAttributes& self, Text text) { ParseValue(text, self.hints.size[kVertical]); }},
        {"size",
         [](NodeAttributes& self, Text text) {
             // Fills only an axis that has no size yet, while width and height overwrite. So
             // width="50" with size="100" gives 50 by 100 in either order.
             const Vec2 size = ParsedValue<Vec2>(text);
             self.hints.size = {self.hints.size[0].value_or(size.x), self.hints.size[1].value_or(size.y)};
         }},
        {"minWidth", [](NodeAttributes& self, Text text) { ParseValue(text, self.hints.minSize.x); }},
        {"minHeight", [](NodeAttributes& self, Text text) { ParseValue(text, self.hints.minSize.y); }},
        {"margin", [](NodeAttributes& self, Text text) { ParseValue(text, self.hints.margin); }},
        {"beyondColumn", [](NodeAttributes& self, Text text) { ParseValue(text, self.hints.beyondColumn); }},
        {"grow", [](NodeAttributes& self, Text text) { ParseValue(text, self.hints.grow); }},
        {"alignSelf",
         [](NodeAttributes& self, Text text) {
             self.hints.alignSelf = Alignment(ParseChoice(text, "start center end stretch"));
         }},
        {"anchor",
         [](NodeAttributes& self, Text text) {
             // The place holds both axes, in the order start, center, end, stretch. "top-right" is
             // 10, so column 2 and row 2, the end of both; "top" is 11, which stretches across and
             // sits at the upper end.
             const int index = ParseChoice(text, kAnchorWords);
             self.anchor = {Alignment(index % 4), Alignment(index / 4)};
             self.hints.ignoreLayout = true;
         }},
        {"x", [](NodeAttributes& self, Text text) { ParseValue(text, self.shift.x); }},
        {"y", [](NodeAttributes& self, Text text) { ParseValue(text, self.shift.y); }},
        {"pivot", [](NodeAttributes& self, Text text) { ParseValue(text, self.pivot); }},
        {"scale",
         [](NodeAttributes& self, Text text) {
             self.node.SetLocalScale({ParsedValue<Vec2>(text), 1});
         }},
        {"rotation", [](NodeAttributes& self, Text text) { self.node.SetLocalAngle(ParsedValue<float>(text)); }},
        {"layer", [](NodeAttributes& self, Text text) { self.node.SetLayer(ParsedValue<int>(text)); }},
    };
    const auto reader = kReaders.find(attribute.name);
    if (reader == kReaders.end()) return false;
    reader->second(*this, attribute.value);
    return true;
}

void NodeAttributes::Apply(RectTransform* rect) const {
    // A node without a rectangle uses only the shift; size, margin, anchor and pivot have no
    // effect on it.
    if (!rect) return node.SetLocalPosition({shift, 0});

    const Vec2 low{hints.margin.left, hints.margin.bottom}, high{hints.margin.right, hints.margin.top};
    LayoutHints wishes = hints;
    Vec2 anchorMin, anchorMax, ownPivot, sizeDelta, position;
    for (const Axis axis : {kHorizontal, kVertical}) {
        // A given size wins over stretching.
        const bool stretches = anchor[axis] == Alignment::Stretch && !hints.size[axis];
        const float share = ShareOf(anchor[axis]);
        anchorMin[axis] = stretches ? 0 : share;
        anchorMax[axis] = stretches ? 1 : share;
        ownPivot[axis] = pivot ? (*pivot)[axis] : share;
        sizeDelta[axis] = stretches ? -low[axis] - high[axis] : hints.size[axis].value_or(0);
        // The second term makes up for the pivot, so that choosing another one does not move the
        // box. At the end of an axis, with size 100, far margin 20 and pivot 0, this is -20 - 100
        // = -120. A stretched axis with margins 10 and 20 and no pivot gets -5, with a size delta
        // of -30.
        position[axis] = Lerp(low[axis], -high[axis], share) + (ownPivot[axis] - share) * sizeDelta[axis];
        wishes.fits[axis] = !stretches && !hints.size[axis];
    }
    rect->SetPivot(ownPivot);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(sizeDelta);
    rect->SetAnchoredPosition(position + shift);
    // The hints go in as a copy, since `fits` is worked out here and Apply leaves the members
    // alone.
    rect->SetHints(wishes);
}

}  // namespace zelto
