#pragma once

#include "platform/layout/Fields.h"
#include "server/PaidActions.h"

namespace zelto {

class InputField;
class Label;

/// Sends the referral code of another player, exactly as it was typed.
class EnterRefferalCodePanel final : public Component {
public:
    static void Describe(Fields<EnterRefferalCodePanel>& layout);

private:
    void OnEnable() override;
    Task<> OnButtonOkClicked();
    /// Closes on a code that was used; says why one was refused, in the player's words.
    void TellOutcome(const PaidResult& result);
    void ShowTexts(const char* messageKey, const char* buttonKey);

    Ref<InputField> codeInputField;
    Ref<Node> spinner;
    Ref<Label> messageLabel, buttonLabel;
    /// The service has said that the player used a code already: no other can be, so the button only closes.
    bool isSpent = false;
};

}  // namespace zelto
