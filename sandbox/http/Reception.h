#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sandbox {

/// Reads the requests off their connections, all of them on one thread, and hands each one on once its head and body
/// have come: a client that sends slowly holds only its own connection, never a worker, and for no longer than the
/// deadline. One that misses it gets 408, one that sends too much 413 or 431, and each is then closed.
class Reception {
public:
    using Clock = std::chrono::steady_clock;
    /// Takes over the connection with the whole request in `bytes`.
    using Complete = std::function<void(int connection, std::string bytes)>;

    /// `largestBody` bounds a body, and `deadline` the time from the connection to the end of its request.
    Reception(std::chrono::milliseconds deadline, size_t largestBody, Complete complete);
    /// Closes the connections whose requests have not come yet.
    ~Reception();

    /// Takes over a connection that has just been accepted. Thread-safe.
    void Take(int connection);

private:
    struct Arrival;

    void Run();
    /// Whether the arrival is over: handed on, or refused and closed.
    bool Read(Arrival& arrival);

    const std::chrono::milliseconds deadline;
    const size_t largestBody;
    const Complete complete;
    std::mutex mutex;
    std::vector<int> taken;  ///< Connections not yet watched.
    int wake[2] = {-1, -1};  ///< A pipe that rouses the thread.
    bool stopping = false;
    std::thread thread;
};

}  // namespace sandbox
