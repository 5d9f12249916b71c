/*
 * Walks through the sign-in by typing and tapping as a user would, with the server supplying the
 * code that a text message would bring.
 */
#include "support/app/SignInJourneyTest.h"

#include "platform/core/Preferences.h"

namespace zelto {

void SignInJourneyTest::LaunchToSignIn() {
    // Has to be stored before the launch, for the app to find it as it starts.
    Service<Preferences>().SetInt("firstLaunch", 1);
    Launch();
    WaitForWindow("AltLogInScreen");
}

void SignInJourneyTest::EnterNumber(const std::string& nationalNumber) {
    ui.Type("phoneNumberInput", nationalNumber);
    ui.Tap("Send code");
    ui.WaitFor("verifyCodeInput");
}

void SignInJourneyTest::EnterCode(const std::string& code) {
    ui.Type("verifyCodeInput", code);
    ui.Tap("Done");
}

void SignInJourneyTest::Verify(const std::string& nationalNumber) {
    EnterNumber(nationalNumber);
    // The number is entered first, as that is what has the code sent. For "5550104242" the server
    // is asked about "+15550104242".
    EnterCode(server.SmsCode("+1" + nationalNumber));
}

void SignInJourneyTest::PickPicture(const std::string& button, const std::string& picture) {
    ui.Tap(button);
    WaitForWindow("ImagePickerScreen");
    ui.Tap("ImagePickerScreen/" + picture);
}

void SignInJourneyTest::Dismiss(const std::string& message, const std::string& button) {
    ui.WaitFor(message);
    ui.Settle();
    ui.Tap(button);
    ui.Settle();
}

Json SignInJourneyTest::UserOf(const std::string& nationalNumber) const {
    // A plus sign in a query would be read as a space, hence %2B. The user has to exist, as the
    // first match is taken.
    return server.Documents("users", "phone_number=%2B1" + nationalNumber)[0];
}

}  // namespace zelto
