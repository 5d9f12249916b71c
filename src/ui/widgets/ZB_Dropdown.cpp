/*
 * Shows the chosen option in a caption and opens a list of rows over the canvas. `Show` makes the
 * list from makers or templates, fits it into view and puts an invisible button over the canvas
 * beneath it; a chosen row, a cancel or a click on that button leads to `Hide`. The members
 * `dropdown` and `blocker` hold the open state. On closing, the blocker goes at once, while the
 * list is hidden and destroyed a little later, and until then `Show` does nothing.
 */
#include "ui/widgets/ZB_Dropdown.h"

#include "platform/layout/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/ScrollView.h"

namespace zelto {
namespace {

constexpr int kListOrder = 30000;
/// Real seconds for which a closed list keeps another from opening.
constexpr float kClosingSeconds = 0.15f;

void ShowOption(const OptionData& option, Label* text, Image* image) {
    if (text) text->SetText(option.text);
    if (!image) return;
    image->SetSprite(option.image);
    // An enabled image without a sprite would show as a plain rectangle.
    image->SetEnabled(option.image != nullptr);
}

void SortOnItsOwn(Node& node, int order) {
    Canvas& canvas = node.GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
}

void Link(Selectable& previous, Selectable& next) {
    // Both axes lead to the same neighbour, so a row can be left with either pair of direction
    // keys.
    previous.navigation.down = previous.navigation.right = next;
    next.navigation.up = next.navigation.left = previous;
}

void ShrinkToContent(RectTransform& list, RectTransform& content) {
    // Content from a template may lack a layout group, and the next line measures with it.
    content.GetNode().GetOrAddComponent<VerticalLayoutGroup>();
    content.SetHeight(content.attached.group->MeasureHeight(content.Width()));
    // The list is never enlarged: at a height of 150, content of 68 shrinks it to 68, while
    // content of 300 leaves it at 150 to be scrolled.
    if (list.Height() > content.Height()) list.SetHeight(content.Height());
    list.RebuildLayout();
}

/// Mirrors the list's place in its parent on each axis on which it leaves the canvas.
void FlipIntoView(RectTransform& list, Canvas& canvas) {
    constexpr float kTolerance = 0.01f;
    const Rect bounds = list.BoundsIn(canvas.GetNode()), view = canvas.GetRect().LocalRect();
    Vec2 min = list.AnchorMin(), max = list.AnchorMax(), pivot = list.Pivot(), position = list.AnchoredPosition();
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (bounds.Min()[axis] > view.Min()[axis] - kTolerance && bounds.Max()[axis] < view.Max()[axis] + kTolerance)
            continue;
        // A list below its parent has vertical anchors 0 and 0, pivot 1 and position 2. Mirrored,
        // these are 1 and 1, 0 and -2, so it stands above the parent with the same overlap.
        // `exchange` hands out the old minimum while storing the new one.
        max[axis] = 1 - std::exchange(min[axis], 1 - max[axis]);
        pivot[axis] = 1 - pivot[axis];
        position[axis] = -position[axis];
    }
    list.SetAnchors(min, max);
    list.SetPivot(pivot);
    list.SetAnchoredPosition(position);
}

}  // namespace

void DropdownItem::Describe(Fields<DropdownItem>& layout) {
    layout.Include<ZB_Toggle>();
    layout.Optional("itemText", &DropdownItem::itemText);
    layout.Optional("itemImage", &DropdownItem::itemImage);
}

void DropdownItem::OnPointerEnter(const PointerEvent& event) {
    ZB_Toggle::OnPointerEnter(event);
    // Pointing at a row selects it, so pointer and keys work on the same row.
    Select();
}

void DropdownItem::OnCancel() {
    if (auto* owner = GetNode().GetComponentInParent<ZB_Dropdown>()) owner->Hide();
}

void ZB_Dropdown::Describe(Fields<ZB_Dropdown>& layout) {
    layout.Include<Selectable>();
    layout.Optional("captionText", &ZB_Dropdown::captionText);
    layout.Optional("captionImage", &ZB_Dropdown::captionImage);
    layout.Optional("listTemplate", &ZB_Dropdown::listTemplate);
    layout.Optional("itemTemplate", &ZB_Dropdown::itemTemplate);
    layout.Optional("value", &ZB_Dropdown::value);
    // A layout gives the options as one string with `;` between them; they carry text but no
    // image.
    layout.Custom("options", [](ZB_Dropdown& self, std::string_view texts) {
        for (const std::string_view text : SplitWords(texts, ';')) self.options.push_back({std::string(text)});
    });
    layout.Signal("changed", &ZB_Dropdown::onValueChanged);
}

void ZB_Dropdown::SetValue(int index) {
    // Choosing the current option again raises no signal.
    if (index == value || options.empty()) return;
    // With three options, an index of 7 becomes 2.
    value = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
    onValueChanged.Raise(value);
}

void ZB_Dropdown::SetOptions(std::vector<OptionData> list) {
    options = std::move(list);
    RefreshShownValue();
}

void ZB_Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void ZB_Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({.text = text});
    RefreshShownValue();
}

void ZB_Dropdown::AddOptions(const std::vector<SpritePtr>& images) {
    for (const SpritePtr& image : images) options.push_back({.image = image});
    RefreshShownValue();
}

void ZB_Dropdown::SetCaption(Label* text, Image* image) {
    captionText = text;
    captionImage = image;
    RefreshShownValue();
}

void ZB_Dropdown::SetTemplate(Maker list, Maker item) {
    makeList = std::move(list);
    makeItem = std::move(item);
}

void ZB_Dropdown::RefreshShownValue() {
    const int last = static_cast<int>(options.size()) - 1;
    // Clamping here only picks what to show and leaves `value` as it is: with three options, a
    // value of 5 shows the third. The test for an empty list comes first because `clamp` needs a
    // range whose end is not below its start.
    ShowOption(options.empty() ? OptionData{} : options[std::clamp(value, 0, last)], captionText.Get(),
               captionImage.Get());
}

Node& ZB_Dropdown::CreateDropdownList() {
    // A maker takes precedence over the template from the layout.
    return makeList ? makeList(GetNode()) : listTemplate.Instantiate(GetNode());
}

Node& ZB_Dropdown::CreateItem(Node& content) {
    return makeItem ? makeItem(content) : itemTemplate.Instantiate(content);
}

void ZB_Dropdown::Show() {
    const bool hasTemplate = (makeList || listTemplate) && (makeItem || itemTemplate);
    Canvas* canvas = GetRect().FindCanvas();
    if (!IsUsable() || dropdown || !hasTemplate || !canvas) return;
    rootCanvas = canvas->Root();

    dropdown = CreateDropdownList();
    dropdown->SetName("Dropdown List");
    const auto* scroll = dropdown->GetComponent<ScrollView>();
    // A list without scrollable content, or with a row that cannot be used, is removed again
    // before any blocker exists.
    if (!scroll || !scroll->Content() || !AddItems(scroll->Content()->GetNode())) return RemoveList();

    SortOnItsOwn(*dropdown, kListOrder);
    // Shrinking comes before flipping, since a list that leaves the canvas at full height may fit
    // once it is smaller.
    ShrinkToContent(scroll->GetRect(), *scroll->Content());
    FlipIntoView(scroll->GetRect(), *rootCanvas);
    blocker = CreateBlocker(*rootCanvas);
}

bool ZB_Dropdown::AddItems(Node& content) {
    DropdownItem* previous = nullptr;
    for (int index = 0; const OptionData& option : options) {
        Node& node = CreateItem(content);
        auto* item = node.GetComponent<DropdownItem>();
        if (!item) return false;
        node.SetName(fmt::format("Item {}{}{}", index, option.text.empty() ? "" : ": ", option.text));
        ShowOption(option, item->itemText.Get(), item->itemImage.Get());
        // The state is set before subscribing, so that opening the list cannot count as a choice.
        item->SetIsOn(index == value);
        item->onValueChanged.Subscribe(this, [this, item, index](bool) { OnSelectItem(*item, index); });
        if (index++ == value) item->Select();
        if (previous) Link(*previous, *item);
        previous = item;
    }
    return true;
}

Node& ZB_Dropdown::CreateBlocker(Canvas& canvas) {
    Node& node = Node::Create("Blocker", &canvas.GetNode());
    node.SetLayer(canvas.GetNode().Layer());
    RectTransform::Of(node).Stretch();
    // One below the list, so that the rows stay within reach and clicks beside them land on the
    // blocker.
    SortOnItsOwn(node, kListOrder - 1);
    node.AddComponent<Image>().SetColor(Color::Clear());
    Button& button = node.AddComponent<Button>();
    button.SetPressScale(1);
    button.onClick.Subscribe(this, &ZB_Dropdown::Hide);
    return node;
}

void ZB_Dropdown::OnSelectItem(DropdownItem& item, int index) {
    // A click on the row that is already on turns it off, so it is put back on here.
    item.Set(true, false);
    SetValue(index);
    Hide();
}

void ZB_Dropdown::Hide() {
    // The blocker exists only while the list is fully open, so a second `Hide` during the delay
    // starts no second removal. The test must therefore precede `RemoveBlocker`, which clears it.
    if (blocker) DestroyListLater();
    RemoveBlocker();
    Select();
}

Routine ZB_Dropdown::DestroyListLater() {
    CanvasGroup& group = dropdown->GetOrAddComponent<CanvasGroup>();
    group.SetAlpha(0);
    // During the delay the unseen list must not catch clicks meant for what lies beneath.
    group.SetBlocksRaycasts(false);
    co_await RealSeconds(kClosingSeconds);
    RemoveList();
}

void ZB_Dropdown::OnDisable() {
    // Left running, the routine could wake after the dropdown is enabled again and remove a newly
    // opened list.
    StopRoutine("DestroyListLater");
    RemoveList();
    RemoveBlocker();
    Selectable::OnDisable();
}

void ZB_Dropdown::RemoveList() {
    // The member is cleared before the list is destroyed, so calling this again does nothing.
    if (dropdown) DestroyDropdownList(*std::exchange(dropdown, nullptr));
}

void ZB_Dropdown::RemoveBlocker() {
    if (blocker) DestroyBlocker(*std::exchange(blocker, nullptr));
}

}  // namespace zelto
