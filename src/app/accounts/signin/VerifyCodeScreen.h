#pragma once

#include "app/accounts/signin/SignInRoad.h"
#include "platform/scene/Component.h"

namespace zelto {

class InputField;
class InputFieldMask;
class Label;
class LoginScreen;
template <class T>
class Fields;

/// The sign-in step that asks for the code, and shows where the road ends.
class VerifyCodeScreen : public Component {
public:
    static void Describe(Fields<VerifyCodeScreen>& layout);

protected:
    void OnEnable() override;
    virtual Task<> OnButtonDoneClicked();

    Ref<LoginScreen> loginScreen;

private:
    Routine FocusInput();
    void OnButtonResendCodeClicked();
    void OnButtonBackClicked();

    void ShowOutcome(SignInRoad::Outcome outcome);
    /// With `closeVerifyScreen` the sign-in goes back to its first step.
    void OnVerifyErrorReceived(const char* errorKey, bool closeVerifyScreen);
    void GoBackToConfirmDeviceScreen();
    void OnVerifySuccessEnd();

    Ref<InputField> verifyCodeInput;
    /// Only in the first flow.
    Ref<InputFieldMask> verifyCodeMask;
    Ref<Node> spinner;
};

/// The code step of the second flow, which names the number and can be skipped.
class AltVerifyCodeScreen final : public VerifyCodeScreen {
public:
    static void Describe(Fields<AltVerifyCodeScreen>& layout);

private:
    void OnEnable() override;
    Task<> OnButtonDoneClicked() override;
    void OnButtonSkipClicked();
    void OnSkipConfirmed();

    Ref<Label> phoneNumberUsed;
};

}  // namespace zelto
