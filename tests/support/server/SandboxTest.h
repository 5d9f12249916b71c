#pragma once

#include <chrono>
#include <set>
#include <string>

#include "platform/core/Json.h"
#include "platform/net/HttpClient.h"
#include "support/RuntimeTest.h"
#include "support/server/TestSandbox.h"

namespace zelto {

/// A runtime whose settings point at a sandbox of its own, reached over real HTTP.
///
/// The manual clock never races the network: before each frame the test waits, in real time, for every reply that is
/// on its way, so each request is answered in the very next frame. A request that a `Hang` fault holds is not waited
/// for, so time-outs can be tested too. A reply that a `Trickle` fault holds gets a byte every ten frames.
class SandboxTest : public RuntimeTest {
protected:
    SandboxTest();
    /// Ends the runtime ahead of the server.
    ~SandboxTest() override;

    /// Runs frames until a frame passes with nothing on its way but held requests.
    void Settle();
    /// Moves the calendars of the device and of the sandbox, without running frames.
    void AdvanceCalendar(std::chrono::seconds span);

    /// Makes a user and signs in to the REST API and to the backend, as start-up does with a stored token.
    sandbox::Account SignIn(const std::string& handle = "player");

    /// The newest request that matches `pattern` (see `sandbox::Request::Matches`). Throws when there is none.
    sandbox::Request LastRequest(const std::string& pattern = "") const;
    /// Has the next request that matches `pattern` answered with `body`, in place of the sandbox's own reply.
    void AnswerNext(const std::string& pattern, const std::string& body, int status = 200);

    /// Whether the client has stopped waiting for each request that the sandbox holds, as on a time-out.
    bool HasGivenUpOnHeldRequests() const;

    void BeforeFrame() override;
    void AfterRestart() override;

    TestSandbox server;

private:
    void ProvideSettings();
    /// Whether every request still open is one that the sandbox holds.
    bool AreOnlyHeldOnesOpen(const HttpClient& client);

    sandbox::Holding knownHolding;
    int frames = 0;
    std::set<HttpClient::RequestId> heldRequests;
};

}  // namespace zelto
