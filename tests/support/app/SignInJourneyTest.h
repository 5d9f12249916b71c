#pragma once

#include <string>

#include "support/app/JourneyTest.h"

namespace zelto {

/// A journey with the steps of the sign-in, which are alike in both of its windows.
class SignInJourneyTest : public JourneyTest {
protected:
    /// A national number that no user has.
    static constexpr const char* kNewNumber = "5550104242";

    /// Launches signed out, past the first launch, and runs until the first step is shown.
    void LaunchToSignIn();
    /// From the phone step to the code step.
    void EnterNumber(const std::string& nationalNumber);
    void EnterCode(const std::string& code);
    /// From the phone step on: the number, and then the code that is sent to it.
    void Verify(const std::string& nationalNumber);
    /// Taps `button`, and then that picture in the image picker.
    void PickPicture(const std::string& button, const std::string& picture);
    /// Waits for a message with that string key, and taps its button.
    void Dismiss(const std::string& message, const std::string& button = "btn_ok");

    /// The stored user who has that national number.
    Json UserOf(const std::string& nationalNumber) const;
};

}  // namespace zelto
