/*
 * Builds widget hierarchies in code. The creators start from an inactive root, add any child
 * objects with their images and labels, attach the widget's component and activate the root last.
 * `Frame` tells where a child lies, and `Inset` and `Mark` work it out for the two common cases. A
 * dropdown is given `CreateList` and `CreateItem` as makers that it calls whenever it opens, so
 * its list is not part of the hierarchy made at first.
 */
#include "ui/widgets/ZB_DefaultControls.h"

#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "ui/widgets/ZB_Button.h"
#include "ui/widgets/ZB_Dropdown.h"
#include "ui/windows/pages/ZB_WindowManager.h"

namespace zelto::ZB_DefaultControls {
namespace {

constexpr Vec2 kThickElementSize{160, 30};
constexpr Vec2 kThinElementSize{160, 20};
constexpr Color kTextColor = Color::Hex(0x323232);
// Serves the rows and also the scrollbar's track behind its handle.
constexpr Color kItemColor = Color::Hex(0xF5F5F5);
constexpr Color kScrollHandleColor = Color::Hex(0xC8C8C8);
constexpr float kFontSize = 14;
constexpr float kItemHeight = 20;

/// Where a rectangle lies in its parent; by default it covers it.
struct Frame {
    Vec2 anchorMin{0}, anchorMax{1}, pivot{0.5f}, position{0}, sizeDelta{0};
};

/// Covers the parent but for these distances from its lower left and upper right corners.
Frame Inset(Vec2 min, Vec2 max) {
    // The upper distances are given as negative numbers. For `Inset({10, 6}, {-25, -7})` the
    // position is (-7.5, -0.5) and the size delta (-35, -13), so in a parent of 160 by 30 the
    // child measures 125 by 17. Halving the sum is right only for a pivot in the centre, which is
    // the default.
    return {.position = (min + max) / 2.0f, .sizeDelta = max - min};
}

/// A square the size of a check mark, at `position` from one point of the parent.
Frame Mark(Vec2 anchor, Vec2 position) {
    // With both anchors on one point the size does not depend on the parent's.
    return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .sizeDelta = {20, 20}};
}

void SetLayerRecursively(Node& node, int layer) {
    node.SetLayer(layer);
    for (Node* child : node.Children()) SetLayerRecursively(*child, layer);
}

/// It stays inactive until it is complete, since the widgets collect their graphics when they are created.
Node& CreateUIElementRoot(std::string name, Vec2 size) {
    Node& node = Node::CreateInactive(std::move(name));
    RectTransform::Of(node).SetSize(size);
    return node;
}

Node& Finished(Node& root) {
    root.SetActive(true);
    return root;
}

Node& CreateUIObject(std::string name, Node& parent, const Frame& frame = {}) {
    Node& node = Node::Create(std::move(name));
    // The parent comes before the placement, since the anchors are shares of the parent's
    // rectangle.
    SetParentAndAlign(node, &parent);
    RectTransform& rect = RectTransform::Of(node);
    rect.SetAnchors(frame.anchorMin, frame.anchorMax);
    rect.SetPivot(frame.pivot);
    rect.SetSizeDelta(frame.sizeDelta);
    rect.SetAnchoredPosition(frame.position);
    return node;
}

Image& AddImage(Node& node, const SpritePtr& sprite, ImageFit fit = ImageFit::Sliced) {
    Image& image = node.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetFit(fit);
    return image;
}

Label& AddLabel(Node& node, std::string_view text, TextAlign align = TextAlign::Left) {
    Label& label = node.AddComponent<Label>();
    label.SetText(text);
    label.SetAlign(align);
    label.SetColor(kTextColor);
    label.SetFontSize(kFontSize);
    return label;
}

Scrollbar& CreateScrollbar(Node& list) {
    // The anchors run from (1, 0) to (1, 1), so the bar is as high as the list; the pivot on the
    // right keeps its width of 20 inside the edge.
    Node& node = CreateUIObject("Scrollbar", list, {.anchorMin = {1, 0}, .pivot = {1, 1}, .sizeDelta = {20, 0}});
    node.AddComponent<Image>().SetColor(kItemColor);
    Node& handle = CreateUIObject("Handle", node);
    handle.AddComponent<Image>().SetColor(kScrollHandleColor);
    Scrollbar& bar = node.AddComponent<Scrollbar>();
    bar.SetDirection(Slider::Direction::BottomToTop);
    bar.SetHandleRect(&RectTransform::Of(handle));
    return bar;
}

Node& CreateList(const Resources& resources, Node& dropdown) {
    // Hangs from the dropdown's lower edge at full width and overlaps it by 2. The height of 150
    // is an upper limit, because `ZB_Dropdown` shrinks the list when its rows need less.
    Node& list = CreateUIObject("Template", dropdown,
                                {.anchorMax = {1, 0}, .pivot = {0.5f, 1}, .position = {0, 2}, .sizeDelta = {0, 150}});
    AddImage(list, resources.standard);
    Node& viewport = CreateUIObject("Viewport", list, {.pivot = {0, 1}});
    AddImage(viewport, resources.mask);
    // The image only gives the mask its shape and is not drawn itself.
    viewport.AddComponent<Mask>().SetShowsGraphic(false);
    // Anchored to the top edge with its pivot there, so the height that is set later extends it
    // downwards.
    Node& content = CreateUIObject("Content", viewport, {.anchorMin = {0, 1}, .pivot = {0.5f, 1}});
    content.AddComponent<VerticalLayoutGroup>().SetPadding({.bottom = 4, .top = 4});

    ScrollView& scroll = list.AddComponent<ScrollView>();
    scroll.elastic = false;
    scroll.SetViewport(&RectTransform::Of(viewport));
    scroll.SetContent(&RectTransform::Of(content));
    scroll.SetVerticalScrollbar(&CreateScrollbar(list));
    return list;
}

Node& CreateItem(const Resources& resources, Node& content) {
    // Although it gets a parent, the row is made as an inactive root, so that its toggle is not
    // created before its graphics exist.
    Node& node = CreateUIElementRoot("Item", {0, kItemHeight});
    RectTransform::Of(node).FitContent(kHorizontal);
    SetParentAndAlign(node, &content);
    Image& background = CreateUIObject("Item Background", node).AddComponent<Image>();
    background.SetColor(kItemColor);

    DropdownItem& item = node.AddComponent<DropdownItem>();
    item.SetTargetGraphic(&background);
    // The mark is centred 10 from the left edge and so takes up 0 to 20, where the label's inset
    // begins.
    item.graphic = AddImage(CreateUIObject("Item Checkmark", node, Mark({0, 0.5f}, {10, 0})), resources.checkmark,
                            ImageFit::Stretch);
    item.itemText = AddLabel(CreateUIObject("Item Label", node, Inset({20, 1}, {-10, -2})), "Option A");
    // Text and state are provisional: `ZB_Dropdown::AddItems` sets both anew for each row.
    item.SetIsOn(true);
    return Finished(node);
}

}  // namespace

Node& CreateButton(const Resources& resources) {
    Node& root = CreateUIElementRoot("ZB_Button", kThickElementSize);
    AddImage(root, resources.standard);
    AddLabel(CreateUIObject("Label", root), "Button", TextAlign::Center);
    root.AddComponent<ZB_Button>();
    return Finished(root);
}

Node& CreateToggle(const Resources& resources) {
    Node& root = CreateUIElementRoot("ZB_Toggle", kThinElementSize);
    // Lies in the upper left corner and fills the root's height of 20. The label starts at 23,
    // which leaves a gap of 3.
    Node& background = CreateUIObject("Background", root, Mark({0, 1}, {10, -10}));
    AddLabel(CreateUIObject("Label", root, Inset({23, 1}, {-5, -2})), "Toggle");

    ZB_Toggle& toggle = root.AddComponent<ZB_Toggle>();
    toggle.SetTargetGraphic(&AddImage(background, resources.standard));
    toggle.graphic = AddImage(CreateUIObject("Checkmark", background, Mark({0.5f, 0.5f}, {0, 0})), resources.checkmark,
                              ImageFit::Stretch);
    toggle.SetIsOn(true);
    return Finished(root);
}

Node& CreateDropdown(const Resources& resources) {
    Node& root = CreateUIElementRoot("ZB_Dropdown", kThickElementSize);
    AddImage(root, resources.standard);
    // Left empty because `SetOptions` below fills the caption through `RefreshShownValue`.
    Label& caption = AddLabel(CreateUIObject("Label", root, Inset({10, 6}, {-25, -7})), "");
    // Centred 15 from the right edge, the arrow covers the last 5 to 25, just the strip that the
    // caption's inset leaves free.
    AddImage(CreateUIObject("Arrow", root, Mark({1, 0.5f}, {-15, 0})), resources.dropdown, ImageFit::Stretch);

    ZB_Dropdown& dropdown = root.AddComponent<ZB_Dropdown>();
    dropdown.SetCaption(&caption, nullptr);
    // `bind_front` stores its own copy of `resources`, so the makers stay usable after the
    // caller's object is gone.
    dropdown.SetTemplate(std::bind_front(CreateList, resources), std::bind_front(CreateItem, resources));
    dropdown.SetOptions({{"Option A"}, {"Option B"}, {"Option C"}});
    return Finished(root);
}

// Takes no resources, since neither this nor the manager adds an image.
Node& CreateWindow() {
    Node& root = CreateUIElementRoot("ZB_Window", kThickElementSize);
    root.AddComponent<ZB_Window>();
    root.AddComponent<ZB_WindowEvents>();
    return Finished(root);
}

Node& CreateWindowManager() {
    Node& root = CreateUIElementRoot("ZB_WindowManager", kThickElementSize);
    root.AddComponent<ZB_WindowManager>();
    return Finished(root);
}

void SetParentAndAlign(Node& child, Node* parent) {
    // Without a parent the layer stays unchanged too.
    if (!parent) return;
    child.SetParent(parent);
    SetLayerRecursively(child, parent->Layer());
}

}  // namespace zelto::ZB_DefaultControls
