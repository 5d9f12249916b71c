#pragma once

#include <functional>
#include <string>

#include "platform/core/TimeSpan.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/Task.h"
#include "server/rest/HTTPAsyncResponse.h"

/// Awaitable HTTP. Each call sends at once and completes, in a later frame, with the response or none.
namespace zelto::BestHTTPAsyncAdapter {

Task<HTTPReply> Send(HttpRequest request);
/// The same exchange with a callback, which runs exactly once.
void Send(HttpRequest request, std::function<void(HTTPReply)> completed);
/// A GET for a step still to come, whose `Send` of the same request takes its answer (`HttpClient::SendAhead`).
void SendAhead(HttpRequest request);
/// The same, completing with a copy of the answer for work ahead that depends on it.
Task<HTTPReply> SendAheadAsync(HttpRequest request);

/// The text values among `parameters` are added to the query.
Task<HTTPReply> Get(std::string uri, const HttpForm& parameters = {}, HttpHeaders headers = {});
Task<HTTPReply> Delete(std::string uri);

/// `parameters` go out in order; a value of bytes is a file part.
Task<HTTPReply> Post(std::string uri, HttpForm parameters = {}, HttpHeaders headers = {});
Task<HTTPReply> Post(std::string uri, HttpForm parameters, TimeSpan timeout);
Task<HTTPReply> Patch(std::string uri, HttpForm parameters);

Task<HTTPReply> Post(std::string uri, Bytes rawBody, HttpHeaders headers);
Task<HTTPReply> Put(std::string uri, Bytes rawBody, HttpHeaders headers);

}  // namespace zelto::BestHTTPAsyncAdapter
