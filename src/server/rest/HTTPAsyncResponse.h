#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/net/HttpResponse.h"

namespace zelto {

class Texture;

/// A server's answer, whatever its status.
class HTTPAsyncResponse {
public:
    explicit HTTPAsyncResponse(HttpResponse response) : response(std::move(response)) {}

    int StatusCode() const { return response.statusCode; }
    /// The reason phrase, such as "Bad Request".
    const std::string& Message() const { return response.message; }
    /// Status 200 to 299, or 304.
    bool IsSuccess() const { return response.IsSuccess(); }

    const Bytes& Data() const { return response.body; }
    std::string DataAsText() const { return response.Text(); }
    /// The answer is the first one to an earlier request with the same request id: its header "Repeat" says when that
    /// was answered (docs/backend-transport.md).
    bool IsRepeat() const { return !response.Header("Repeat").empty(); }
    /// An empty object when the body is no JSON.
    Json DataAsJson() const { return Json::Parse(AsText(response.body)); }
    /// The body as a PNG or JPEG picture, decoded once; null when it is none.
    std::shared_ptr<Texture> DataAsTexture2D() const;

private:
    HttpResponse response;
    mutable std::shared_ptr<Texture> texture;
};

/// The outcome of an exchange: none when no response came.
using HTTPReply = std::optional<HTTPAsyncResponse>;

/// A response came, and it is a success.
inline bool Succeeded(const HTTPReply& reply) {
    return reply && reply->IsSuccess();
}

/// A response came, and it refuses the request as it stands (a 4xx), so that sending it again would not help. A
/// time-out (408) or a limit of requests (429) is no refusal: it asks the client to wait.
bool IsRefused(const HTTPReply& reply);

/// Succeeded, and the body is a collection with its "objects", not some proxy's page or cut-off text.
bool IsCollection(const HTTPReply& reply);

/// How a failure is reported: "404 : Not Found", or "NA" when no response came.
std::string ErrorText(const HTTPReply& reply);

}  // namespace zelto
