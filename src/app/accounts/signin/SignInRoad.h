#pragma once

#include <string>

#include "app/services/reporting/MixpanelWrapper.h"
#include "platform/scene/Task.h"
#include "server/rest/HTTPAsyncResponse.h"

namespace zelto {

/// The first flow has stopwatches, a referral code and the tracking pixel; the second ("V2") can be skipped.
using SignInFlow = MixpanelWrapper::Flow;

/// The requests of a sign-in, without its screens: the phone number, the code, the REST token, the check of the phone
/// and the backend's sign-in. The test account and guest numbers get no SMS and no phone check.
class SignInRoad : public Tracked {
public:
    enum class Outcome {
        Passed,
        WrongCode,
        NotVerified,       ///< The service or the REST API does not accept the verification.
        PhoneRefused,      ///< The token is dropped, and the refusal counted.
        PhoneCheckFailed,  ///< The token is dropped.
        Failed,
        Unreachable,      ///< No reply came; the same code may be tried again.
        TooManyAttempts,  ///< The service takes no more tries for a while.
    };

    explicit SignInRoad(SignInFlow flow) : flow(flow) {}

    SignInFlow Flow() const { return flow; }
    /// The number being verified: "+1" and the national digits.
    const std::string& PhoneNumber() const { return phoneNumber; }

    static bool PhoneNumberIsValid(std::string_view nationalNumber);
    /// Whether the phone check has refused this device so often that the sign-in is no longer offered.
    static bool HasTooManyRefusals();

    /// Takes a valid number, finds out whether it is a new user's, and has a code sent. Passed, or how the look-up
    /// failed: `TooManyAttempts` or `Failed`.
    Task<Outcome> SubmitPhoneNumber(std::string nationalNumber);
    /// Goes the rest of the road with the code as it was typed, digits and all.
    Task<Outcome> SubmitCode(std::string typedCode);
    /// Reports a sign-in that has passed, as that of a new or of a returning user.
    void ReportArrival();

private:
    enum class Caller { Player, Guest, Tester };

    static Caller CallerOf(const std::string& nationalNumber);

    Task<Outcome> GetToken(std::string typedCode);
    Task<Outcome> GetTokenByService(std::string typedCode);
    /// Has the service check the code, and keeps the verification that it makes of it.
    Task<Outcome> CheckCode(std::string typedCode);
    Task<Outcome> GetTokenAsGuest(int code);
    Task<Outcome> GetTokenAsTester();
    Outcome TakeTokenReply(const HTTPReply& reply);
    void StoreToken(const std::string& token);
    Task<Outcome> CheckPhone();
    Task<Outcome> DoGamesparksAuthenticate();

    void StartTiming(const char* name) const;
    void StopTiming(const char* name) const;

    SignInFlow flow;
    std::string phoneNumber;
    Caller caller = Caller::Player;
    /// The code that the service accepted for `phoneNumber`, and the verification it made of it. Trying the same code
    /// again after a lost token reply goes on with that verification, without checking the code once more.
    std::string verifiedCode, verificationId;
    /// Ends when the stored token has been checked and its user loaded, or that has failed.
    Task<bool> tokenCheck;
    /// For the analytics profile.
    struct {
        std::string email, phone, createdAt;
    } profile;
};

}  // namespace zelto
