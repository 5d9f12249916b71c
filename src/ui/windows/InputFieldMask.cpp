/*
 * Overlays typed text on a pattern by switching between two views. On focus the field is reduced
 * to the entered characters and turned transparent, while the label shows prefix and filled
 * pattern; each edit then reformats the label. On losing the focus, the label's text is copied
 * back into the field. `Start` must run before either switch, since it obtains the canvas group
 * that both use.
 */
#include "ui/windows/InputFieldMask.h"

#include "platform/core/Strings.h"
#include "platform/layout/Fields.h"

namespace zelto {

void InputFieldMask::Describe(Fields<InputFieldMask>& layout) {
    layout.Required("mask", &InputFieldMask::mask);
    layout.Optional("prefix", &InputFieldMask::prefix);
    layout.Optional("notReplaceableCharacter", &InputFieldMask::notReplaceableCharacter);
    layout.Optional("allowNotReplaceableCharacters", &InputFieldMask::allowNotReplaceableCharacters);
    layout.Part("outputText", &InputFieldMask::outputText);
    layout.Part("inputField", &InputFieldMask::inputField);
    layout.Part("focusMark", &InputFieldMask::focusMark);
}

std::string InputFieldMask::GetCleanedText(std::string_view rawText) const {
    std::u32string text = Strings::ToCodePoints(Strings::Replace(rawText, prefix, ""));
    for (const char32_t character : Strings::ToCodePoints(mask)) std::erase(text, character);
    return Strings::FromCodePoints(text);
}

// With the pattern "### ####", a fixed space and "12345", the space at 3 is reached, so `filled`
// is 5 + 1 = 6. The space is inserted at 3 and the pattern's last two places are appended: "123
// 45##".
std::string InputFieldMask::GetFormatedText(std::string_view rawText) {
    const std::u32string pattern = Strings::ToCodePoints(mask);
    const auto isFixed = [&](size_t index) {
        return allowNotReplaceableCharacters && pattern[index] == notReplaceableCharacter;
    };
    std::u32string text = Strings::ToCodePoints(rawText);
    size_t fixedReached = 0;
    for (size_t index = 0; index < pattern.size(); ++index) {
        std::erase(text, pattern[index]);
        if (isFixed(index) && text.size() >= index) ++fixedReached;
    }

    // Without fixed characters this is 0, so the whole pattern is appended and the end cut off:
    // "12" over "####" becomes "12####", then "12##".
    const size_t filled = allowNotReplaceableCharacters ? text.size() + fixedReached : 0;
    for (size_t index = 0; index < pattern.size(); ++index) {
        if (index >= filled) {
            text += pattern[index];
        } else if (isFixed(index)) {
            text.insert(std::min(index, text.size()), 1, pattern[index]);
            if (inputField->CaretPosition() == index) inputField->SetCaretPosition(index + 2);
        }
    }
    return Strings::FromCodePoints(text.substr(0, pattern.size()));
}

void InputFieldMask::ForceUpdate(std::string_view text) {
    SetFieldText(prefix + GetFormatedText(text));
    // The canvas group is null until `Start`, and `OnSelectInput` needs it. A focused field has to
    // go back to holding just the entered characters.
    if (canvasGroup && inputField->IsFocused()) OnSelectInput();
}

void InputFieldMask::Start() {
    canvasGroup = inputField->GetNode().GetOrAddComponent<CanvasGroup>();
    if (Label* placeholder = inputField->Placeholder()) placeholder->SetText(mask);
    inputField->onValueChanged.Subscribe(this, &InputFieldMask::OnInputTextChanged);
    inputField->onSelect.Subscribe(this, &InputFieldMask::OnSelectInput);
    inputField->onDeselect.Subscribe(this, &InputFieldMask::OnDeselectInput);
    ShowOutput(false);
    ForceUpdate("");
}

void InputFieldMask::OnSelectInput() {
    ShowOutput(true);
    const std::string entered = GetCleanedText(inputField->Text());
    // Written here because `SetFieldText` mutes the handler that otherwise updates the label.
    outputText->SetText(prefix + GetFormatedText(entered));
    SetFieldText(entered);
}

void InputFieldMask::OnDeselectInput() {
    ShowOutput(false);
    SetFieldText(outputText->Text());
}

void InputFieldMask::OnInputTextChanged(const std::string& text) {
    if (doHandle) outputText->SetText(prefix + GetFormatedText(text));
}

void InputFieldMask::SetFieldText(std::string text) {
    doHandle = false;
    inputField->SetText(std::move(text));
    doHandle = true;
}

void InputFieldMask::ShowOutput(bool shown) {
    outputText->SetActive(shown);
    if (focusMark) focusMark->SetActive(shown);
    // Hidden by transparency and not deactivated, so the field can go on taking input.
    canvasGroup->SetAlpha(shown ? 0 : 1);
    canvasGroup->SetBlocksRaycasts(!shown);
}

}  // namespace zelto
