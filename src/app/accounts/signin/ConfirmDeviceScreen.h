#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace zelto {

class InputField;
class InputFieldMask;
class LoginScreen;
template <class T>
class Fields;

/// The sign-in step that asks for the phone number.
class ConfirmDeviceScreen final : public Component {
public:
    static void Describe(Fields<ConfirmDeviceScreen>& layout);

    void SetActiveButtonClose(bool active);
    void ResetPhoneNumberInput();

private:
    void OnEnable() override { FocusInput(); }
    Routine FocusInput();
    Task<> OnButtonNextClicked();
    void OnButtonCloseClicked();
    std::string NationalNumber() const;

    Ref<LoginScreen> loginScreen;
    Ref<InputField> phoneNumberInput;
    /// Only in the first flow.
    Ref<InputFieldMask> phoneNumberMask;
    Ref<Node> buttonClose, spinnerPanel;
};

}  // namespace zelto
