#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace zelto {

/// Sends HTTP requests without blocking: `Service<HttpClient>()`. The frame polls it. It keeps no response cache, but
/// for the answers of requests sent ahead of the step that needs them.
///
/// Certificates are verified, and plain http goes to this machine only, also after a redirect.
class HttpClient : public Tracked {
public:
    using RequestId = std::uint64_t;
    /// Gets nothing when the exchange failed: no connection, a refused address, a time-out, too long a reply, an abort.
    using Callback = std::function<void(std::optional<HttpResponse>)>;

    HttpClient();
    /// Drops what is in flight, without calling back.
    ~HttpClient();

    /// `completed` runs exactly once, inside a later `Poll`. Wrap it in `WhileAlive` if its owner may be gone by then.
    RequestId Send(HttpRequest request, Callback completed);
    /// Sends a GET ahead of the step that needs it: the next `Send` of the same request (address and headers) within
    /// `kAheadSeconds` of the answer takes that answer, on its way or come, in a later `Poll`, and sends nothing, as
    /// if it had been sent then. A failure that has come is not kept: the `Send` asks afresh. Each call is for one
    /// such `Send`: a second while the same is on its
    /// way adds a take of its answer rather than a request, and one after it has come asks afresh. `peek`, if given,
    /// gets a copy when the answer comes, for work ahead that depends on it.
    void SendAhead(HttpRequest request, Callback peek = {});
    static constexpr double kAheadSeconds = 5;

    /// Makes the request complete with nothing at the next `Poll`. An unknown or completed id is ignored.
    void Abort(RequestId id);

    /// Whether the request's callback is still to run.
    bool IsInFlight(RequestId id) const;
    bool HasRequestsInFlight() const;
    std::size_t RequestsInFlight() const;
    /// Those in flight whose exchange has not ended yet.
    std::vector<RequestId> UnansweredRequests() const;

    /// Moves all exchanges on, and calls back for those that ended, in the order in which they were sent.
    void Poll();

    /// Blocks, in real time, until every request has ended or `limit` has passed, and answers whether all have.
    /// It calls nobody back: the next `Poll` does. With the manual clock, this keeps replies from racing the frames.
    bool WaitForReplies(std::chrono::milliseconds limit);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace zelto
