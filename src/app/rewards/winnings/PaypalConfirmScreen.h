#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class InputField;
class Label;

/// Announces a win, and has the player confirm the e-mail address that it is paid to.
class PaypalConfirmScreen final : public Component {
public:
    static void Describe(Fields<PaypalConfirmScreen>& layout);

    /// `score` is the entry that won.
    void Init(const Json& score, const std::string& email);

private:
    void OnEnable() override;
    Task<> OnButtonConfirmEmailClicked();
    void OnButtonEmailEditClicked();

    Ref<Label> winScoreText, titleText;
    Ref<InputField> paypalEmailInput;
    Ref<Node> emailSavedText;
};

}  // namespace zelto
