#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace zelto {

template <class T>
class Fields;

/// Asks whether the player really wants to go on without verifying.
class SkipVerifyConfirmationPanel final : public Component {
public:
    static void Describe(Fields<SkipVerifyConfirmationPanel>& layout);
    /// Opens the window; `onSkip` runs if the player says yes.
    static void Ask(std::function<void()> onSkip);

private:
    void OnEnable() override;
    void OnSkipClicked();
    void OnButtonVerifyClicked();

    std::function<void()> skipVerifyConfirm;
};

/// What an unverified player gets in place of a competition.
class VerifyToCompetePanel final : public Component {
public:
    static void Describe(Fields<VerifyToCompetePanel>& layout);

private:
    void OnEnable() override;
    void OnButtonConfirmDeviceClick();
    void OnButtonContinueClick();
};

/// Says that a virtual phone number cannot be used.
class VirtualNumberError final : public Component {
public:
    static void Describe(Fields<VirtualNumberError>& layout);

    /// Runs once, at the next press of the button.
    std::function<void()> onTryAgain;

private:
    void OnButtonTryAgainClicked();
};

}  // namespace zelto
