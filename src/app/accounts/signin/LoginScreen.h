#pragma once

#include <functional>

#include "app/accounts/signin/SignInRoad.h"
#include "platform/scene/Component.h"

namespace zelto {

class ConfirmDeviceScreen;
template <class T>
class Fields;

/// The sign-in window, which shows one step at a time. This one, "LogInScreen", runs the first flow.
class LoginScreen : public Component {
public:
    enum class Step { GetStarted, ConfirmDevice, VerifyCode, CreateProfile, AttemptsReached };

    static void Describe(Fields<LoginScreen>& layout);
    /// The main scene's sign-in window of the flow in use.
    static LoginScreen& OfActiveFlow();

    LoginScreen() : LoginScreen(SignInFlow::First) {}

    /// Opens the window at its first step or, after too many refused phones, on the notice that says so.
    void Show();
    /// Opens the window at the phone number, with no way back to the first step.
    void ShowOnlyConfirm();
    /// The player gives up. The second flow goes back to the lobby, which it was opened from.
    void Close();

    /// Told false by `Close`, and true, once, when a new player's profile is made; the lobby is then left to it.
    /// A returning player ends in the lobby without it.
    std::function<void(bool)> onConfirm;

    // For the steps.
    SignInRoad& Road() { return road; }
    SignInFlow Flow() const { return road.Flow(); }
    void ShowStep(Step step);
    /// Forgets the phone number and begins again.
    void StartOver();
    void LeaveForLobby();
    /// Closes the window and goes on to `onConfirm` or the lobby.
    void LeaveWithNewProfile();

protected:
    explicit LoginScreen(SignInFlow flow) : road(flow) {}

private:
    const char* WindowName() const;
    void OpenAt(Step step);

    SignInRoad road;
    Ref<ConfirmDeviceScreen> confirmDeviceScreen;
    Ref<Node> getStartedScreen, verifyCodeScreen, createProfileScreen, maxNbrValAttempsReached;
    /// The way out of confirm-only mode, where the phone step has no way back. Where it is not set, the window's close
    /// control is always shown.
    Ref<Node> closeButton;
};

/// "AltLogInScreen": the second flow, in which verifying can be put off.
class AltLoginScreen final : public LoginScreen {
public:
    static void Describe(Fields<AltLoginScreen>& layout);
    /// Takes an unverified player from the lobby to the phone number.
    static void VerifyNow();

    AltLoginScreen() : LoginScreen(SignInFlow::V2) {}
};

}  // namespace zelto
