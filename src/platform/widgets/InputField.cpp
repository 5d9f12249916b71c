/*
 * Edits a UTF-8 string through two byte offsets, `anchor` and `caret`, and mirrors it in a label.
 * A keystroke is split into typed text, shortcuts and editing keys; edits go through `Insert`,
 * which replaces the span between the offsets, and movement through `MoveCaret`, which keeps them
 * valid and refreshes the labels. Selecting and deselecting the control switches `focused`, which
 * governs the caret, its blinking and the scrolling of the label.
 */
#include "platform/widgets/InputField.h"

#include "platform/core/Services.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/widgets/EventSystem.h"

namespace zelto {
namespace {

constexpr float kBlinkSeconds = 0.53f;
/// In ems.
constexpr float kCaretRoom = 0.1f;
/// Bounds what one paste can bring into a field without a limit of its own.
constexpr size_t kMostCharacters = 10'000;

bool IsInsideCharacter(std::string_view text, size_t offset) {
    // Bytes that continue a UTF-8 character have 10 as their top bits. In a two-byte character at
    // offset 0, offset 1 is inside and offset 2 is not.
    return offset < text.size() && (text[offset] & 0xC0) == 0x80;
}

}  // namespace

void InputField::SetText(std::string value) {
    value = Strings::ToValidUtf8(value);
    if (value == text) return;
    text = value;
    MoveCaret(text.size(), false);
    // Handlers get the local copy, so one that sets the text again does not alter the string the
    // others are reading.
    onValueChanged.Raise(value);
}

void InputField::SetTextLabel(Label* label) {
    textLabel = label;
    UpdateLabels();
}

void InputField::SetPlaceholder(Label* label) {
    placeholderLabel = label;
    UpdateLabels();
}

void InputField::ActivateInputField() {
    // Remembered while inactive, for `OnEnable` to try again; a call while active clears it.
    focusWhenShown = !IsActiveAndEnabled();
    if (IsUsable()) Select();
}

void InputField::DeactivateInputField() {
    focusWhenShown = false;
    if (focused) EventSystem::I().SetSelected(nullptr);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabels();
    if (focusWhenShown) ActivateInputField();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    const std::string before = text;
    Selectable::OnPointerDown(event);
    // Gaining the focus may have put another text under the pointer.
    if (focused && text == before) MoveCaret(OffsetAt(event.position), false);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnDrag(const PointerEvent& event) {
    if (focused) MoveCaret(OffsetAt(event.position), true);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    // Must come before `MoveCaret`, whose label update reads it to show the focus mark and start
    // the caret.
    focused = true;
    Input::I().SetTyping(true);
    MoveCaret(text.size(), false);
    onSelect.Raise(std::string(text));
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    focused = false;
    if (auto* input = FindService<Input>()) input->SetTyping(false);
    UpdateLabels();
    onEndEdit.Raise(std::string(text));
    onDeselect.Raise(std::string(text));
}

bool InputField::OnKeystroke(const Keystroke& stroke) {
    if (!IsUsable() || !textLabel) return false;
    if (!stroke.text.empty()) {
        Insert(stroke.text);
    } else if (!stroke.control || !HandleShortcut(stroke.key)) {
        HandleEditingKey(stroke);
    }
    return true;
}

bool InputField::HandleShortcut(KeyCode key) {
    const auto [begin, end] = std::minmax({anchor, caret});
    if (key == KeyOf('a')) {
        anchor = 0;
        MoveCaret(text.size(), true);
    } else if (key == KeyOf('v')) {
        Insert(Input::I().Clipboard());
    } else if ((key == KeyOf('c') || key == KeyOf('x')) && begin != end) {
        Input::I().SetClipboard(text.substr(begin, end - begin));
        // Inserting nothing deletes the selection, after it has gone to the clipboard.
        if (key == KeyOf('x')) Insert("");
    } else {
        return false;
    }
    return true;
}

void InputField::HandleEditingKey(const Keystroke& stroke) {
    const TextBlock& block = textLabel->Block();
    // An arrow without Shift first drops the selection at its edge: with anchor 2 and caret 5,
    // Left goes to 2 and Right to 5.
    const bool collapses = anchor != caret && !stroke.shift;
    switch (stroke.key) {
        case KeyCode::Backspace:
        case KeyCode::Delete:
            if (anchor == caret) {
                // With nothing selected, the neighbouring character is selected first, so that the
                // empty insertion has something to remove.
                anchor = stroke.key == KeyCode::Delete ? block.NextOffset(caret) : block.PreviousOffset(caret);
            }
            return Insert("");
        case KeyCode::LeftArrow:
            return MoveCaret(collapses ? std::min(anchor, caret) : block.PreviousOffset(caret), stroke.shift);
        case KeyCode::RightArrow:
            return MoveCaret(collapses ? std::max(anchor, caret) : block.NextOffset(caret), stroke.shift);
        case KeyCode::UpArrow:
        case KeyCode::DownArrow: {
            const Rect line = block.CaretRect(caret);
            const Vec2 step(0, stroke.key == KeyCode::UpArrow ? line.height : -line.height);
            return MoveCaret(block.OffsetAt(line.Center() + step), stroke.shift);
        }
        case KeyCode::Home: return MoveCaret(0, stroke.shift);
        case KeyCode::End: return MoveCaret(text.size(), stroke.shift);
        case KeyCode::Escape: return DeactivateInputField();
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            if (multiline) return Insert("\n");
            // The focus is given up before `onSubmit` is raised, so a handler can activate the
            // field again without this undoing it.
            DeactivateInputField();
            return onSubmit.Raise(std::string(text));
        default: return;
    }
}

void InputField::Insert(std::string_view typed) {
    std::u32string allowed = Strings::ToCodePoints(typed);
    std::erase_if(allowed, [this](char32_t character) {
        if (digitsOnly) return character < U'0' || character > U'9';
        return (character < U' ' && !(multiline && character == U'\n')) || character == U'\x7F';
    });
    // Typing only forbidden characters leaves the selection alone, whereas an empty `typed` is a
    // deletion and goes on.
    if (allowed.empty() && !typed.empty()) return;

    const auto [begin, end] = std::minmax({anchor, caret});
    std::string edited = std::string(text).erase(begin, end - begin);
    const size_t limit = characterLimit > 0 ? characterLimit : kMostCharacters;
    // The length is taken after the selection is cut out, so replaced characters make room: with a
    // limit of 5, "hello" with two selected leaves 3, and 2 more fit. The inner minimum keeps the
    // unsigned subtraction from wrapping when `SetText` has put in more than the limit.
    const std::string added =
        Strings::FromCodePoints(allowed.substr(0, limit - std::min(limit, Strings::Length(edited))));
    edited.insert(begin, added);

    // The exchange yields the old text. Replacing a selection by the same characters therefore
    // moves the caret but raises no event.
    const bool changed = std::exchange(text, edited) != edited;
    MoveCaret(begin + added.size(), false);
    if (changed) onValueChanged.Raise(edited);
}

void InputField::MoveCaret(size_t offset, bool extendSelection) {
    // Clamped to the text, then stepped back to the start of a character, so an edit never splits
    // one.
    caret = std::min(offset, text.size());
    while (IsInsideCharacter(text, caret)) --caret;
    if (!extendSelection) anchor = caret;
    UpdateLabels();
}

size_t InputField::OffsetAt(Vec2 screenPoint) const {
    return textLabel ? textLabel->Block().OffsetAt(textLabel->GetRect().ScreenToLocal(screenPoint)) : text.size();
}

void InputField::UpdateLabels() {
    if (focusMark) focusMark->SetActive(focused);
    if (placeholderLabel) {
        placeholderLabel->SetEnabled(text.empty());
        if (multiline) placeholderLabel->SetVerticalAlign(VerticalAlign::Top);
    }
    if (!textLabel) return;
    TextStyle style = textLabel->Style();
    // Tags that someone types are shown as they are instead of being interpreted.
    style.markup = false;
    style.wrap = multiline;
    if (multiline) style.verticalAlign = VerticalAlign::Top;
    textLabel->SetStyle(style);
    textLabel->SetText(text);
    textLabel->SetSelection(std::nullopt);
    KeepCaretInView();
    // Restarting the routine makes the caret visible right after each move or edit, rather than in
    // whatever phase it was.
    blinking.Stop();
    if (focused) blinking = Blink();
}

void InputField::KeepCaretInView() {
    RectTransform& rect = textLabel->GetRect();
    Vec2 wanted(0);
    if (focused) {
        Rect mark = textLabel->Block().CaretRect(caret);
        mark.width = textLabel->FontSize() * kCaretRoom;
        const Rect view = rect.LocalRect();
        // Zero while the caret is in view. For a view from 0 to 100 and a caret from 120 to 130,
        // the shift is min(max(-120, 0), -30) = -30; a caret left of the view gives a positive
        // shift.
        wanted = glm::min(glm::max(view.Min() - mark.Min(), Vec2(0)), view.Max() - mark.Max());
        if (!multiline) wanted.y = 0;
    }
    // `wanted` is the whole shift, not a step, so the previous one is taken back: going from -30
    // to -50 moves the label by -20.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + wanted - std::exchange(scrolled, wanted));
}

Routine InputField::Blink() {
    for (bool shown = true; textLabel; shown = !shown) {
        textLabel->SetSelection(Label::Selection{anchor, caret, caretColor, shown});
        co_await RealSeconds(kBlinkSeconds);
    }
}

}  // namespace zelto
