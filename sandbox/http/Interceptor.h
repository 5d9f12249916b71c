#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "sandbox/http/HttpServer.h"

namespace sandbox {

/// Stands before the services for the sake of tests: records the requests and acts out faults. Thread-safe.
class Interceptor {
public:
    explicit Interceptor(bool recording) : recording(recording) {}

    Reply Handle(const Request& request, const HttpServer::Handler& answer);

    void Inject(Fault fault);
    /// Holds every request this long before it is answered, as a distant server would.
    void SetLatency(std::chrono::milliseconds latency);
    /// Forgets all faults, lets the held requests go on, and returns once they have been carried out.
    void ClearFaults();
    /// Has each reply that a `Trickle` fault holds send one more byte, and returns once these have reached their
    /// clients.
    void Trickle();
    Holding Held() const;
    std::vector<Request> Requests(const std::string& pattern) const;
    void ForgetRequests();

private:
    /// Marks a held request carried out, once its answer is made.
    struct Finish {
        Interceptor* interceptor;
        ~Finish();
    };

    /// Counts the request against the faults, and gives the first that strikes it.
    std::optional<Fault> Strike(const Request& request);
    /// Has the services answer the request of that backend session, unless its sign-in has lapsed: then 401, but for
    /// a sign-in, which ends the lapse when it passes.
    Reply Serve(const Request& request, const std::string& session, const HttpServer::Handler& serve);

    class Trickler;
    /// The reply, which then goes out at the pace of `Trickle`.
    Reply Trickled(Reply reply);

    const bool recording;
    mutable std::mutex mutex;
    /// How long a released request may take to be carried out before `ClearFaults` returns anyway.
    static constexpr std::chrono::seconds kMostCarryingOut{10};

    std::condition_variable cleared, finished;
    Holding holding;
    std::vector<Fault> faults;
    /// The backend sessions whose sign-in an `Expire` fault has ended, by their secret.
    std::set<std::string> expiredSessions;
    std::vector<Request> requests;
    std::chrono::milliseconds latency{0};
    /// The replies that trickle, and of these, how many have not yet sent the byte of the last `Trickle`.
    std::vector<Trickler*> tricklers;
    int owing = 0;
};

}  // namespace sandbox
