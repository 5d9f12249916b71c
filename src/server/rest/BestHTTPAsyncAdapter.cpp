/*
 * Turns HttpClient's callbacks into awaitable replies. The verb helpers fill in an HttpRequest and
 * pass it to the Send that returns a Task; that one wraps the Send with a callback, which hands
 * the request to the client. The calls for sending ahead go to the client's own SendAhead instead.
 * A missing response becomes an empty HTTPReply, while a response with an error status still
 * arrives as a reply.
 */
#include "server/rest/BestHTTPAsyncAdapter.h"

#include "platform/core/Services.h"
#include "platform/net/HttpClient.h"
#include "server/rest/UrlText.h"

namespace zelto::BestHTTPAsyncAdapter {
namespace {

// Serves the Post and Put that carry a finished body; rawBody is filled and form is left at its
// default.
Task<HTTPReply> SendRaw(HttpMethod method, std::string uri, Bytes rawBody, HttpHeaders headers) {
    return Send(
        {.url = std::move(uri), .method = method, .headers = std::move(headers), .rawBody = std::move(rawBody)});
}

}  // namespace

void Send(HttpRequest request, std::function<void(HTTPReply)> completed) {
    Service<HttpClient>().Send(std::move(request),
                               [completed = std::move(completed)](std::optional<HttpResponse> response) {
                                   completed(response ? HTTPReply(std::move(*response)) : std::nullopt);
                               });
}

void SendAhead(HttpRequest request) {
    Service<HttpClient>().SendAhead(std::move(request));
}

Task<HTTPReply> SendAheadAsync(HttpRequest request) {
    // The callback holds its own copy of the completion, so the task can still be resolved after
    // this function has returned.
    const Completion<HTTPReply> completion;
    Service<HttpClient>().SendAhead(std::move(request), [completion](std::optional<HttpResponse> response) {
        completion.Resolve(response ? HTTPReply(std::move(*response)) : std::nullopt);
    });
    return completion.GetTask();
}

Task<HTTPReply> Send(HttpRequest request) {
    const Completion<HTTPReply> completion;
    Send(std::move(request), [completion](HTTPReply reply) { completion.Resolve(std::move(reply)); });
    return completion.GetTask();
}

Task<HTTPReply> Get(std::string uri, const HttpForm& parameters, HttpHeaders headers) {
    for (const auto& [name, value] : parameters) {
        const auto* text = std::get_if<std::string>(&value);
        // Values of bytes have no place in a query and are skipped.
        if (!text) continue;
        // Checked anew for each parameter, since the first one may add the question mark: "a" with
        // x=1 and y=2 becomes "a?x=1&y=2", and "a?z=0" with x=1 becomes "a?z=0&x=1".
        uri += uri.find('?') == uri.npos ? '?' : '&';
        uri += UrlText::Escape(name) + '=' + UrlText::Escape(*text);
    }
    return Send({.url = std::move(uri), .headers = std::move(headers)});
}

Task<HTTPReply> Delete(std::string uri) {
    return Send({.url = std::move(uri), .method = HttpMethod::Delete});
}

Task<HTTPReply> Post(std::string uri, HttpForm parameters, HttpHeaders headers) {
    return Send({.url = std::move(uri),
                 .method = HttpMethod::Post,
                 .form = std::move(parameters),
                 .headers = std::move(headers)});
}

Task<HTTPReply> Post(std::string uri, HttpForm parameters, TimeSpan timeout) {
    // This overload sets the time limit, in seconds; the other helpers leave the request's default
    // in place.
    return Send({.url = std::move(uri),
                 .method = HttpMethod::Post,
                 .form = std::move(parameters),
                 .timeout = timeout.TotalSeconds()});
}

Task<HTTPReply> Patch(std::string uri, HttpForm parameters) {
    return Send({.url = std::move(uri), .method = HttpMethod::Patch, .form = std::move(parameters)});
}

Task<HTTPReply> Post(std::string uri, Bytes rawBody, HttpHeaders headers) {
    return SendRaw(HttpMethod::Post, std::move(uri), std::move(rawBody), std::move(headers));
}

Task<HTTPReply> Put(std::string uri, Bytes rawBody, HttpHeaders headers) {
    return SendRaw(HttpMethod::Put, std::move(uri), std::move(rawBody), std::move(headers));
}

}  // namespace zelto::BestHTTPAsyncAdapter
