/*
 * Carries the fixture's requests to the sandbox with httplib and turns each result into a
 * Response. Form and Backend build a body and pass it to Send, Authenticate and Event go through
 * Backend, and Upload posts its parts directly. Every request gets a client of its own, so tests
 * may call these methods from several threads.
 */
#include "sandbox/SandboxTest.h"

#include <httplib.h>

#include "sandbox/core/Text.h"

namespace sandbox {
namespace {

httplib::Client Connect(const Sandbox& server) {
    httplib::Client client(server.Url());
    // Targets arrive already escaped; escaping them again would turn %2b into %252b.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    // Long enough for requests that a test holds back on purpose.
    client.set_read_timeout(5min);
    return client;
}

Response Read(const httplib::Result& result) {
    // No answer gives status 0 and an empty text, on which Body() throws.
    return result ? Response{result->status, result->body} : Response{};
}

}  // namespace

Response SandboxTest::Send(const std::string& method, const std::string& target, const std::string& body,
                           const Fields& headers) const {
    httplib::Request request;
    request.method = method;
    request.path = target;
    request.body = body;
    request.headers.insert(headers.begin(), headers.end());
    return Read(Connect(*server).send(request));
}

Response SandboxTest::Form(const std::string& target, const Fields& fields, const std::string& method) const {
    std::string body;
    // Only values are escaped, so names must be plain.
    for (const auto& [name, value] : fields) body += name + "=" + UrlEncode(value) + "&";
    return Send(method, target, body, {{"Content-Type", "application/x-www-form-urlencoded"}});
}

Response SandboxTest::Upload(const Fields& fields) const {
    httplib::MultipartFormDataItems parts;
    for (const auto& [name, value] : fields) parts.push_back({name, value});
    return Read(Connect(*server).Post("/storage/", parts));
}

Json SandboxTest::Backend(const std::string& word, Json body) const {
    // The body is a copy, so the caller's object does not gain a session.
    body["session"] = session;
    return Send("POST", "/backend/" + word, body.dump()).Body();
}

Json SandboxTest::Authenticate(const Account& account) const {
    return Backend("authenticate",
                   {{"userName", account.id}, {"password", account.id}, {"scriptData", {{"TOKEN", account.token}}}});
}

Json SandboxTest::Event(const std::string& key, const Json& attributes, const std::string& requestId) const {
    Json body = {{"eventKey", key}, {"attributes", attributes}};
    if (!requestId.empty()) body["requestId"] = requestId;
    const Json reply = Backend("event", body);
    // A reply with neither errors nor script data makes at() throw, which fails the test.
    return reply.contains("errors") ? reply : reply.at("scriptData");
}

}  // namespace sandbox
