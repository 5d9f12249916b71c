#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/input/KeyCode.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Selectable.h"

namespace zelto {

/// Editable text, shown in a label. It takes typing while it has the focus, whether it can be seen or not.
class InputField : public Selectable, public ClickHandler, public DragHandler {
public:
    static void Describe(Fields<InputField>& layout);

    const std::string& Text() const { return text; }
    /// Takes any text, whatever the limits on typing, and puts the caret at its end.
    void SetText(std::string value);
    /// In bytes of the text.
    size_t CaretPosition() const { return caret; }
    void SetCaretPosition(size_t offset) { MoveCaret(offset, false); }

    Label* TextLabel() const { return textLabel.Get(); }
    void SetTextLabel(Label* label);
    /// Shown while there is no text. May be absent.
    Label* Placeholder() const { return placeholderLabel.Get(); }
    void SetPlaceholder(Label* label);

    bool IsFocused() const { return focused; }
    /// Gives it the focus; if it is inactive, as soon as it is shown.
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// Dragging sideways selects text; a drag up or down is left to a list around it.
    bool WantsDrag(Vec2 way) const override { return std::abs(way.x) > std::abs(way.y); }
    void OnDrag(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    bool OnKeystroke(const Keystroke& stroke) override;

    /// Each tells the text. `onValueChanged` is raised for writes from code too, `onSubmit` for Return, and
    /// `onEndEdit` whenever the focus goes.
    Event<const std::string&> onValueChanged, onSubmit, onEndEdit, onSelect, onDeselect;
    /// The most characters that can be typed; 0 is no limit.
    int characterLimit = 0;
    bool digitsOnly = false;
    bool multiline = false;
    Color caretColor;

protected:
    void OnEnable() override;

private:
    bool HandleShortcut(KeyCode key);
    void HandleEditingKey(const Keystroke& stroke);
    /// Replaces the selection by as much of `typed` as is allowed.
    void Insert(std::string_view typed);
    void MoveCaret(size_t offset, bool extendSelection);
    size_t OffsetAt(Vec2 screenPoint) const;
    void UpdateLabels();
    void KeepCaretInView();
    Routine Blink();

    Ref<Label> textLabel, placeholderLabel;
    /// Active while the field has the focus.
    Ref<Node> focusMark;
    std::string text;
    /// The selection lies between these two.
    size_t caret = 0, anchor = 0;
    /// How far the label is moved to keep the caret in view.
    Vec2 scrolled{0};
    Routine blinking;
    bool focused = false;
    bool focusWhenShown = false;
};

}  // namespace zelto
