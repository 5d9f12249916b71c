#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/Url.h"

struct curl_mime;
struct curl_slist;

namespace zelto {

/// One request on its way through libcurl, redirects included; private to `HttpClient`.
class HttpExchange {
public:
    /// Starts on the multi handle `pool`, or ends at once if the request may not be sent.
    HttpExchange(void* pool, HttpRequest request);
    ~HttpExchange();

    /// Tells the exchange that owns the easy handle `transfer` that it has stopped, with this libcurl result.
    static void OnTransferDone(void* transfer, int result);

    bool HasEnded() const { return !transfer; }
    /// Ends the exchange without a response.
    void Abort();
    /// The same, and logs why.
    void Fail(std::string_view reason);
    /// Once it has ended: the response, if one came.
    std::optional<HttpResponse> TakeResponse() { return std::move(response); }
    /// Bytes of headers and body received so far, redirects included.
    std::size_t Received() const { return received; }
    /// The length of the body that the reply has declared; 0 before its head or when it declares none.
    std::size_t DeclaredLength() const;

private:
    void Start();
    void Stop();
    void SetAddress();
    void SetBody();
    void SetMultipartBody();
    void SetHeaders();
    void Finish();
    void Redirect(int status, std::string address);
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* exchange);
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* exchange);

    void* pool;
    void* transfer = nullptr;
    curl_slist* headerLines = nullptr;
    curl_mime* multipart = nullptr;
    HttpRequest request;
    std::optional<Url> target;
    std::optional<HttpResponse> response;
    int redirects = 0;
    std::size_t received = 0;
};

}  // namespace zelto
