#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/layout/Template.h"
#include "ui/widgets/ZB_Toggle.h"

namespace zelto {

class Canvas;

struct OptionData {
    std::string text;
    SpritePtr image;
};

/// One row of a dropdown's open list: a toggle that the pointer selects by passing over it.
class DropdownItem final : public ZB_Toggle {
public:
    static void Describe(Fields<DropdownItem>& layout);

    void OnPointerEnter(const PointerEvent& event) override;
    /// Closes the list.
    void OnCancel() override;

    /// Either may be absent.
    Ref<Label> itemText;
    Ref<Image> itemImage;
};

/// A caption that shows the chosen option and, on a click, a list of all of them.
class ZB_Dropdown : public Selectable, public ClickHandler {
public:
    /// Builds a fresh copy of something as the last child of the given node.
    using Maker = std::function<Node&(Node& parent)>;

    static void Describe(Fields<ZB_Dropdown>& layout);

    int Value() const { return value; }
    /// Clamps to the options there are; without any it does nothing.
    void SetValue(int index);

    const std::vector<OptionData>& Options() const { return options; }
    void SetOptions(std::vector<OptionData> list);
    void AddOptions(const std::vector<OptionData>& more);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<SpritePtr>& images);
    void ClearOptions() { SetOptions({}); }

    /// Either may be null.
    void SetCaption(Label* text, Image* image);
    /// The list is a `ScrollView` at its greatest height, placed for opening downwards; an item is a `DropdownItem`.
    /// With anything else the dropdown does not open.
    void SetTemplate(Maker list, Maker item);
    /// The canvas that the list has to stay within; known once it has been opened.
    Canvas* RootCanvas() const { return rootCanvas.Get(); }

    void RefreshShownValue();
    /// Does nothing while a list is open, or has only just been closed.
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent&) override { Show(); }
    void OnSubmit() override { Show(); }
    void OnCancel() override { Hide(); }

    Event<int> onValueChanged;

protected:
    void OnCreate() override { RefreshShownValue(); }
    void OnDisable() override;

    /// Makes what lies over the whole canvas, just under the list, and closes that on a tap.
    virtual Node& CreateBlocker(Canvas& canvas);
    virtual void DestroyBlocker(Node& node) { node.DestroyNow(); }
    virtual Node& CreateDropdownList();
    virtual void DestroyDropdownList(Node& list) { list.Destroy(); }
    virtual Node& CreateItem(Node& content);

private:
    /// False if an item is no `DropdownItem`.
    bool AddItems(Node& content);
    void OnSelectItem(DropdownItem& item, int index);
    Routine DestroyListLater();
    void RemoveList();
    void RemoveBlocker();

    std::vector<OptionData> options;
    int value = 0;
    Ref<Label> captionText;
    Ref<Image> captionImage;
    Maker makeList, makeItem;
    /// How a layout gives the two makers.
    Template listTemplate, itemTemplate;
    Ref<Canvas> rootCanvas;
    Ref<Node> dropdown, blocker;
};

}  // namespace zelto
