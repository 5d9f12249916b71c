/*
 * Sends a built request straight through the HTTP adapter or by way of the shared queue, and hands
 * the reply to a callback or to a task.
 */
#include "server/rest/RestRequest.h"

#include "server/rest/BestHTTPAsyncAdapter.h"
#include "server/rest/RequestQueue.h"

namespace zelto::ZeltoBuilder {

void RestRequest::Send() const {
    BestHTTPAsyncAdapter::Send(http, callback);
}

void RestRequest::SendQueued() const {
    RequestQueue::I().AddRequest(*this);
    RequestQueue::I().Send();
}

Task<HTTPReply> RestRequest::SendAsync() const {
    return BestHTTPAsyncAdapter::Send(http);
}

void RestRequest::SendAhead() const {
    BestHTTPAsyncAdapter::SendAhead(http);
}

Task<HTTPReply> RestRequest::SendAheadAsync() const {
    return BestHTTPAsyncAdapter::SendAheadAsync(http);
}

Task<HTTPReply> RestRequest::SendQueuedAsync() const {
    const Completion<HTTPReply> completion;
    // Built from `http` alone, so a completion set on this request stays out and the reply goes to
    // the task.
    RestRequest request(http);
    request.callback = [completion](const HTTPReply& reply) { completion.Resolve(reply); };
    request.SendQueued();
    return completion.GetTask();
}

}  // namespace zelto::ZeltoBuilder
