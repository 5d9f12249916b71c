#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "sandbox/http/HttpServer.h"

namespace sandbox {

/// Stands before the services for the sake of tests: records the requests and acts out faults. Thread-safe.
class Interceptor {
public:
    explicit Interceptor(bool recording) : recording(recording) {}

    Reply Handle(const Request& request, const HttpServer::Handler& answer);

    void Inject(Fault fault);
    void ClearFaults();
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

    const bool recording;
    mutable std::mutex mutex;
    std::condition_variable cleared;
    Holding holding;
    std::vector<Fault> faults;
    std::vector<Request> requests;
};

}  // namespace sandbox
