#pragma once

#include <string>

#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/InputField.h"

namespace zelto {

/// Shows what is typed into a field over a pattern such as "### ####", behind a prefix.
///
/// Without the focus, the field itself holds prefix and pattern. With it, the field holds only what was entered and
/// is invisible, and a label shows the rest.
class InputFieldMask final : public Component, public PressHandler {
public:
    static void Describe(Fields<InputFieldMask>& layout);

    /// The entered characters alone: without the prefix, and without any character of the pattern.
    std::string GetCleanedText(std::string_view rawText) const;
    /// The pattern filled with the entered characters, and no longer than it.
    std::string GetFormatedText(std::string_view rawText);
    /// Puts `text` into the field as it is shown without the focus.
    void ForceUpdate(std::string_view text);

    /// The invisible field lets a tap through, which takes its focus; this gives it back.
    void OnPointerDown(const PointerEvent&) override { inputField->ActivateInputField(); }

private:
    void Start() override;
    void OnSelectInput();
    void OnDeselectInput();
    void OnInputTextChanged(const std::string& text);
    void SetFieldText(std::string text);
    void ShowOutput(bool shown);

    std::string mask, prefix;
    /// Where allowed, this character of the pattern stays between the entered ones.
    char32_t notReplaceableCharacter = U' ';
    bool allowNotReplaceableCharacters = false;
    Ref<Label> outputText;
    Ref<InputField> inputField;
    /// Shown with the output label, in place of the field's own frame. May be absent.
    Ref<Node> focusMark;
    Ref<CanvasGroup> canvasGroup;
    /// False while this component writes the field itself.
    bool doHandle = true;
};

}  // namespace zelto
