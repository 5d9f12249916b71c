#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "server/rest/RestRequest.h"

namespace zelto::ZeltoBuilder {

/// Collects requests and sends them together. It sets no limit, and repeats only what was added with resend.
class RequestQueue : public Tracked {
public:
    static RequestQueue& I();

    /// Sends nothing yet. With `forceResend`, any outcome but status 200 or 201 makes the request wait again for the
    /// next `Send`; its completion runs for every answer.
    void AddRequest(RestRequest request, bool forceResend = false);
    /// Sends all waiting requests, in the order in which they were added.
    void Send();

    /// True while a request waits.
    bool IsHasRequests() const { return !requestsInWaiting.empty(); }
    /// Those sent and not yet answered.
    std::vector<RestRequest> RequestsInProcessing() const;
    /// Forgets all requests. Those under way are not aborted, but their completions never run.
    void RemoveAll();

private:
    struct RequestData {
        RestRequest request;
        bool forceResend = false;
    };

    void Dispatch(std::uint64_t ticket, const HTTPReply& reply);

    std::vector<RequestData> requestsInWaiting;
    std::map<std::uint64_t, RequestData> requestsInProcessing;
    std::uint64_t nextTicket = 0;
};

}  // namespace zelto::ZeltoBuilder
