#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "sandbox/Traffic.h"
#include "sandbox/http/Reply.h"

namespace sandbox {

/// HTTP on loopback, one request to a connection, so that stopping never waits for an idle client.
class HttpServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// Takes `port`; given 0, it takes `preferredPort` if that is free and else any. Throws when there is none. A
    /// request whose head and body have not all come within `deadline` of its connection is refused, and so is a
    /// reply that cannot be written for that long.
    HttpServer(int port, int preferredPort, std::chrono::milliseconds deadline);
    /// Waits for the requests under way.
    ~HttpServer();

    int Port() const { return port; }
    /// Begins to answer. `handler` is called on many threads at once.
    void Start(Handler handler);

private:
    class Listener;

    std::unique_ptr<Listener> listener;
    int port;
    std::thread thread;
};

}  // namespace sandbox
