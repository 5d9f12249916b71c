/*
 * Sends requests to the backend as JSON over HTTP and sorts what comes back into a `BackendReply`.
 * Signing in, events and the poll for messages all go through `Post`, which adds the current
 * session, and then `Unwrap`, which decides whether the answer settles the request. A sign-in that
 * passes starts the polling coroutine, whose running state is also what `IsSignedIn` reports.
 * Signing out stops it and replaces the session, so a sign-in still under way has to check that
 * its session is the current one.
 */
#include "server/backend/BackendClient.h"

#include "platform/core/Digest.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "server/rest/BestHTTPAsyncAdapter.h"

namespace zelto {
namespace {

constexpr std::size_t kSessionBytes = 24;
constexpr int kUnauthorized = 401;
constexpr int kTimeOut = 408;
constexpr int kTooMany = 429;

BackendReply TransportFailure(const std::string& details) {
    // Leaves `answered` false, which tells this locally made error from one the backend gave.
    return {.errors = Json::Object({{"DETAILS", details}})};
}

/// The backend's own answer: its script data, or its errors with their "DETAILS".
bool IsBackendsOwn(const Json& body) {
    const Json errors = body["errors"];
    return body["scriptData"].IsObject() || (errors.IsObject() && errors["DETAILS"].HasValue());
}

/// Only an answer in the backend's own form settles a request, whatever its status: a gateway's or a proxy's page,
/// plain text or an empty body may come after the backend carried the request out. A 408 or a 429 asks the client to
/// wait, whatever its body.
BackendReply Unwrap(const HTTPReply& response) {
    if (!response) return TransportFailure("no response");
    const int status = response->StatusCode();
    // Checked before the body is read, so a 401 counts as signed out even if it carries script
    // data.
    if (status == kUnauthorized) return {.errors = Json::Object({{"DETAILS", "signed out"}}), .isSignedOut = true};
    const Json body = Json::TryParse(AsText(response->Data())).value_or(nullptr);
    // A 200 with a web page for a body gives "unreadable response"; a 429 gives its error text
    // even when the body holds script data.
    if (!IsBackendsOwn(body) || status == kTimeOut || status == kTooMany)
        return TransportFailure(status == 200 ? "unreadable response" : ErrorText(response));

    BackendReply reply{.answered = true, .isRepeat = response->IsRepeat()};
    if (body["scriptData"].IsObject()) reply.scriptData = body["scriptData"];
    if (body["errors"].HasValue()) reply.errors = body["errors"];
    return reply;
}

}  // namespace

std::string NewRequestId() {
    return Digest::NewUuid();
}

BackendClient::BackendClient() {
    SignOut();
}

void BackendClient::Start(bool preview) {
    isPreview = preview;
    SignOut();
}

void BackendClient::SignOut() {
    polling.Stop();
    session = Digest::RandomHex(kSessionBytes);
    signedInAs.clear();
}

Task<BackendReply> BackendClient::Authenticate(std::string userName, std::string password, Json scriptData) {
    return SignIn("authenticate",
                  Json::Object({{"userName", userName}, {"password", password}, {"scriptData", scriptData}}));
}

Task<BackendReply> BackendClient::Register(std::string userName, std::string password, std::string displayName,
                                           Json scriptData) {
    return SignIn("register", Json::Object({{"userName", userName},
                                            {"password", password},
                                            {"displayName", displayName},
                                            {"scriptData", scriptData}}));
}

Task<BackendReply> BackendClient::LogEvent(std::string eventKey, Json attributes, std::string requestId) {
    Json body = Json::Object({{"eventKey", eventKey}});
    if (!requestId.empty()) body.Set("requestId", requestId);
    body.Set("attributes", attributes);
    return Post("event", body);
}

Task<BackendReply> BackendClient::SignIn(std::string word, Json body) {
    // `SignOut` or `Start` may run during the wait; the reply then belongs to a session given up
    // and must not mark the new one as signed in.
    const std::string signingIn = session;
    const BackendReply reply = co_await Post(word, body);
    if (reply.errors || signingIn != session) co_return reply;
    signedInAs = body["userName"].AsString();
    // A second sign-in while the poll runs changes just the name: no second loop starts and
    // `onSignedIn` is not raised again.
    if (!polling.IsRunning()) {
        polling = PollMessages();
        onSignedIn.Raise();
    }
    co_return reply;
}

Task<BackendReply> BackendClient::Post(std::string word, Json body) {
    body.Set("session", session);
    const std::string url = Service<Settings>().Text(isPreview ? "backendPreviewUrl" : "backendUrl") + word;
    co_return Unwrap(
        co_await BestHTTPAsyncAdapter::Post(url, ToBytes(body.Dump()), {{"Content-Type", "application/json"}}));
}

Task<> BackendClient::PollMessages() {
    for (;;) {
        // The wait comes first and the request is awaited, so polls do not overlap and start 3
        // seconds plus the request's time apart.
        co_await RealSeconds(kPollSeconds);
        const BackendReply reply = co_await Post("messages", Json());
        // A 401 ends the loop; a transport failure brings no script data, so there is nothing to
        // raise and the next round asks again.
        if (reply.isSignedOut) {
            Log::Info("[BackendClient]: the backend no longer takes the session's sign-in");
            onSignInLapsed.Raise(signedInAs);
            co_return;
        }
        for (const Json& message : reply.scriptData.value_or(Json())["messages"].Items()) {
            if (message.IsObject()) onScriptMessage.Raise(message);
        }
    }
}

}  // namespace zelto
