/*
 * Holds requests until Send, then tracks each one under a ticket until its reply arrives. Dispatch
 * matches the reply to its entry, runs the callback and may put the entry back in the waiting
 * list, where it stays until the next Send.
 */
#include "server/rest/RequestQueue.h"

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "server/rest/BestHTTPAsyncAdapter.h"

namespace zelto::ZeltoBuilder {
namespace {

/// Narrower than success: a 204 or a 304 is sent again.
bool WasAccepted(const HTTPReply& reply) {
    return reply && (reply->StatusCode() == 200 || reply->StatusCode() == 201);
}

}  // namespace

RequestQueue& RequestQueue::I() {
    return Service<RequestQueue>();
}

void RequestQueue::AddRequest(RestRequest request, bool forceResend) {
    requestsInWaiting.push_back({std::move(request), forceResend});
}

void RequestQueue::Send() {
    // The list is emptied first, so requests added from now on wait for the next Send.
    for (RequestData& entry : std::exchange(requestsInWaiting, {})) {
        const std::uint64_t ticket = nextTicket++;
        BestHTTPAsyncAdapter::Send(
            entry.request.http, WhileAlive(this, [this, ticket](const HTTPReply& reply) { Dispatch(ticket, reply); }));
        // Stored after sending because the request is read above before the entry is moved;
        // replies come in a later frame.
        requestsInProcessing.emplace(ticket, std::move(entry));
    }
}

void RequestQueue::Dispatch(std::uint64_t ticket, const HTTPReply& reply) {
    const auto answered = requestsInProcessing.extract(ticket);
    // After RemoveAll the ticket is unknown, so a late reply is dropped without a callback.
    if (!answered) return;
    Contain([&] {
        const RequestData& entry = answered.mapped();
        entry.request.callback(reply);
        if (entry.forceResend && !WasAccepted(reply)) requestsInWaiting.push_back(entry);
    });
}

std::vector<RestRequest> RequestQueue::RequestsInProcessing() const {
    std::vector<RestRequest> requests;
    for (const auto& [ticket, entry] : requestsInProcessing) requests.push_back(entry.request);
    return requests;
}

void RequestQueue::RemoveAll() {
    requestsInWaiting.clear();
    for (std::size_t i = 0; i < requestsInProcessing.size(); ++i) Log::Info("Remove request from queue");
    requestsInProcessing.clear();
}

}  // namespace zelto::ZeltoBuilder
