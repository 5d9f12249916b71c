#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/scene/Task.h"

namespace zelto {

/// A new id for one action of the player, which every retry of that action sends again; unique across devices and
/// restarts.
std::string NewRequestId();

/// What the backend answers to any request: script data, errors or both.
struct BackendReply {
    std::optional<Json> scriptData;
    std::optional<Json> errors;
    /// Whether the backend answered in its own form (script data, or errors with their "DETAILS"), whatever the status:
    /// only such an answer, a refusal too, settles the request. Without it (no response, a gateway's page, plain text,
    /// an empty body, or a 408 or a 429, which ask the client to wait) the backend may have carried the request out.
    bool answered = false;
    /// The first answer to an earlier request with the same request id, given again.
    bool isRepeat = false;
    /// The backend no longer takes the session's sign-in (a 401), and did nothing with the request: once signed in
    /// again, the same request may go again.
    bool isSignedOut = false;
};

/// The backend's transport (docs/backend-transport.md): `Service<BackendClient>()`.
/// Every request completes, in a later frame; when the transport fails, with errors.
class BackendClient : public Tracked {
public:
    static constexpr float kPollSeconds = 3;

    BackendClient();

    /// Chooses between the live environment (the default) and the preview one, and starts a session on it.
    /// Without this call the client works on the live environment.
    void Start(bool preview);
    /// Starts a new session, which is a guest's.
    void SignOut();

    Task<BackendReply> Authenticate(std::string userName, std::string password, Json scriptData);
    Task<BackendReply> Register(std::string userName, std::string password, std::string displayName, Json scriptData);
    /// A non-empty `requestId` makes the event safe to send again: the backend carries it out once and answers every
    /// repeat with its first reply.
    Task<BackendReply> LogEvent(std::string eventKey, Json attributes, std::string requestId = {});
    /// Whether the session has signed in as a player, and neither signed out nor lost that sign-in since.
    bool IsSignedIn() const { return polling.IsRunning(); }
    /// The user name that the session last signed in with; empty for a guest's session.
    const std::string& SignedInAs() const { return signedInAs; }

    /// Gets each message pushed to the signed-in player, oldest first.
    Event<const Json&> onScriptMessage;
    /// Raised when a session has signed in.
    Event<> onSignedIn;
    /// Raised with the user name when the backend no longer takes the session's sign-in, as a poll for messages
    /// learnt: nothing is polled until a sign-in passes again.
    Event<const std::string&> onSignInLapsed;

private:
    Task<BackendReply> Post(std::string word, Json body);
    Task<BackendReply> SignIn(std::string word, Json body);
    Task<> PollMessages();

    std::string session;
    std::string signedInAs;
    bool isPreview = false;
    Task<> polling;
};

}  // namespace zelto
