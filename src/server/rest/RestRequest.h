#pragma once

#include <functional>
#include <type_traits>

#include "platform/core/Ref.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/Task.h"
#include "server/rest/HTTPAsyncResponse.h"

namespace zelto::ZeltoBuilder {

/// A request that is built but not sent. It is awaited or given a completion:
///
///     const HTTPReply reply = co_await ApiRequest::WexorUser(href).SendAsync();
///     ApiRequest::WexorUser(href).OnReply(this, &Panel::ShowUser).Send();
///     ApiRequest::GetVersion().OnReply(this, [this](const HTTPReply& reply) { ... }).SendQueued();
class RestRequest {
public:
    using Callback = std::function<void(const HTTPReply&)>;

    explicit RestRequest(HttpRequest http) : http(std::move(http)) {}

    /// Sets the completion, a function or a member of `owner`. It runs once for each send, unless `owner` is gone.
    template <class Owner, class Handler>
    [[nodiscard]] RestRequest OnReply(Owner* owner, Handler handler) && {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            callback = WhileAlive(owner, std::bind_front(handler, owner));
        } else {
            callback = WhileAlive(owner, std::move(handler));
        }
        return std::move(*this);
    }

    void Send() const;
    /// Adds the request to the `RequestQueue`, without resend, and sends the queue.
    void SendQueued() const;
    /// Sends it and completes with the reply, in place of any completion set.
    Task<HTTPReply> SendAsync() const;
    /// Sends a GET ahead of the step that will send it, which then takes its answer rather than waiting for one.
    void SendAhead() const;
    /// The same, completing with a copy of the answer, for work ahead that depends on it.
    Task<HTTPReply> SendAheadAsync() const;
    /// As `SendAsync`, through the `RequestQueue`.
    Task<HTTPReply> SendQueuedAsync() const;

    const HttpRequest& Http() const { return http; }

private:
    friend class RequestQueue;

    HttpRequest http;
    Callback callback = [](const HTTPReply&) {};
};

}  // namespace zelto::ZeltoBuilder
